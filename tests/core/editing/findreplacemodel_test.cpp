/*
 * Exercises find and replace over a list of texts presented as one newline-joined string, with a
 * blank in front of each line. A model is built from numbered rows, find() records the
 * occurrences, beginReplace() supplies the new text, and the answers then take the occurrences one
 * at a time or finish them together. A replacement has to move the later occurrences and line
 * starts, whereas editing a line by hand drops the occurrences.
 */
#include "core/editing/findreplacemodel.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Numbers the texts from 0 by their place in the list, so a row equals its line index in the
// expectations below.
FindReplaceModel model(const QStringList& texts) {
    QList<std::pair<int, QString>> rows;
    for (int row = 0; row < texts.size(); ++row)
        rows.append({row, texts.at(row)});
    return FindReplaceModel(FindReplaceModel::makeLines(rows));
}

// Each occurrence as "line:position in line@start in list".
QStringList occurrences(const FindReplaceModel& m) {
    QStringList result;
    for (const RFind& f : m.finds())
        result.append(QStringLiteral("%1:%2@%3").arg(f.RLine).arg(f.RPosInLine).arg(f.RStart));
    return result;
}

QStringList lineTexts(const FindReplaceModel& m) {
    QStringList result;
    for (const RFreeText& line : m.lines())
        result.append(line.FreeText);
    return result;
}

} // namespace

TEST(FindReplaceModel, FindsEveryOccurrenceAfterTheLeadingBlankWithoutOverlap) {
    const struct {
        const char* name;
        QStringList texts;
        QString find;
        bool ignoreCase;
        QStringList expected;
    } cases[] = {
        {"ignoring case", {"Beach bed"}, "be", true, {"0:2@1", "0:8@7"}},
        {"minding case", {"Beach bed"}, "be", false, {"0:8@7"}},
        {"minding case, no lower-case match", {"Beach Bed"}, "be", false, {}},
        {"upper-case find text ignoring case", {"beach"}, "BE", true, {"0:2@1"}},
        {"no overlap", {"aaaaa"}, "aa", false, {"0:2@1", "0:4@3"}},
        {"the leading blank is not searched", {"bed", "a bed"}, " b", false, {"1:3@7"}},
        {"starts on later lines", {"sea", "sand sea", "x"}, "sea", false, {"0:2@1", "1:7@11"}},
        {"empty find text", {"sea"}, "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FindReplaceModel m = model(c.texts);
        EXPECT_EQ(m.find(c.find, c.ignoreCase), c.expected.size());
        EXPECT_EQ(occurrences(m), c.expected);
    }
}

TEST(FindReplaceModel, ListTextPutsEachLineOnItsOwnLine) {
    const FindReplaceModel m = model({"Beach", "Sea"});
    EXPECT_EQ(m.listText(), " Beach\n Sea");
    EXPECT_EQ(m.lines().at(1).LineStartsAt, 7);
}

TEST(FindReplaceModel, AReplacementShiftsTheLaterOccurrencesAndLines) {
    FindReplaceModel m = model({"a ba", "xa"});
    ASSERT_EQ(m.find("a", false), 3);
    m.beginReplace("xyz");
    m.replaceCurrent();
    // The second "a" of the line now stands right after the first replacement's growth.
    EXPECT_EQ(occurrences(m), (QStringList{"0:2@1", "0:7@6", "1:3@10"}));
    EXPECT_EQ(m.lines().at(1).LineStartsAt, 8);
    m.replaceRemaining();
    EXPECT_EQ(lineTexts(m), (QStringList{" xyz bxyz", " xxyz"}));
    EXPECT_EQ(m.lines().at(1).LFreeText, " xxyz");
    EXPECT_EQ(m.listText().mid(m.finds().at(2).RStart, 3), "xyz");
    EXPECT_EQ(m.current(), -1);
    EXPECT_TRUE(m.changed());
}

TEST(FindReplaceModel, OccurrencesAreVisitedInOrderAndKeepTheirState) {
    using S = OccurrenceState;
    const struct {
        const char* name;
        QList<char> answers; // y replace, n pass, a all, c stop
        QList<S> states;
        const char* text;
        bool changed;
    } cases[] = {
        {"yes, no, all",
         {'y', 'n', 'a'},
         {S::Replaced, S::Passed, S::Replaced, S::Replaced},
         " Sun sun, Sun Sun",
         true},
        {"no, then stop",
         {'n', 'c'},
         {S::Passed, S::Pending, S::Pending, S::Pending},
         " sun sun, sun sun",
         false},
        {"alternating",
         {'n', 'y', 'n', 'y'},
         {S::Passed, S::Replaced, S::Passed, S::Replaced},
         " sun Sun, sun Sun",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FindReplaceModel m = model({"sun sun, sun sun"});
        ASSERT_EQ(m.find("SUN", true), 4);
        m.beginReplace("Sun");
        // Replacing the remaining ones works from the current occurrence on, so one passed earlier
        // stays Passed. Stopping leaves the unanswered ones Pending. Either way current() ends at
        // -1.
        for (char answer : c.answers) {
            ASSERT_GE(m.current(), 0);
            if (answer == 'y')
                m.replaceCurrent();
            else if (answer == 'n')
                m.passCurrent();
            else if (answer == 'a')
                m.replaceRemaining();
            else
                m.stopReplace();
        }
        EXPECT_EQ(m.current(), -1);
        QList<S> states;
        for (int i = 0; i < m.finds().size(); ++i)
            states.append(m.state(i));
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(m.lines().at(0).FreeText, c.text);
        EXPECT_EQ(m.changed(), c.changed);
    }
}

TEST(FindReplaceModel, EditingALineShiftsTheLaterLines) {
    FindReplaceModel m = model({"Beach", "Sea", "Dunes"});
    m.find("e", false);
    EXPECT_FALSE(m.setLineText(1, "Sea"));
    EXPECT_FALSE(m.changed());
    EXPECT_EQ(m.finds().size(), 3);
    EXPECT_TRUE(m.setLineText(1, "Sea side"));
    EXPECT_EQ(m.lineText(1), "Sea side");
    EXPECT_EQ(m.lines().at(1).LFreeText, " sea side");
    EXPECT_EQ(m.lines().at(2).LineStartsAt, 7 + 10);
    EXPECT_EQ(m.listText(), " Beach\n Sea side\n Dunes");
    EXPECT_TRUE(m.finds().isEmpty()); // found positions no longer hold
    EXPECT_TRUE(m.changed());
}

TEST(FindReplaceModel, LowerCasingKeepsEveryCharacterInItsPlace) {
    // U+0130 becomes two characters under full Unicode lower-casing. That would move "sea" from
    // position 11 to 12, and positions found in the lower-case text would no longer fit the
    // original.
    const QString dotted = QString(QChar(0x130)) + "STANBUL";
    EXPECT_EQ(lowerCaseInPlace(dotted).size(), dotted.size());
    EXPECT_EQ(lowerCaseInPlace("ÉLAN Café"), "élan café");
    FindReplaceModel m = model({dotted + " Sea"});
    EXPECT_EQ(m.find("sea", true), 1);
    EXPECT_EQ(m.finds().at(0).RPosInLine, 11);
}
