/*
 * Checks the saved list of selection strings with its checked flags and match mode, the rules for
 * adding a string, and the counter and button texts. The fixture fills the settings record and
 * writes it to a temporary folder. The strings object then works on those settings, and the tests
 * decode the file afresh to see what was really saved. The list is held in twenty fixed slots and
 * ends at the first empty one.
 */
#include "core/editing/selectionstrings.h"
#include "core/editing/selectiontexts.h"
#include "core/shell/language.h"
#include "core/startup/usersettings.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace tessaro {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SelectionString. A failed comparison then prints entries such as {Img_, checked}.
void PrintTo(const SelectionString& entry, std::ostream* os) {
    *os << '{' << entry.text.toStdString() << (entry.checked ? ", checked}" : "}");
}

} // namespace tessaro

namespace {

class SelectionStringsTest : public ::testing::Test {
protected:
    // Slot 3 stays empty, so the string and flag in slot 4 lie beyond the end of the list. The
    // record is written here because several tests begin by removing the file.
    void SetUp() override {
        UserSettingsRec& rec = settings.record();
        rec.selectionStrings[0] = QStringLiteral("DSC");
        rec.selectionStrings[1] = QStringLiteral("Img_");
        rec.selectionStrings[2] = QStringLiteral("Image");
        rec.selectionStrings[4] = QStringLiteral("after the end");
        rec.selectionChecked[1] = true;
        rec.selectionChecked[4] = true;
        ASSERT_TRUE(settings.UpdateFPSM());
    }

    // The record as "PSMSet.dat" holds it.
    UserSettingsRec stored() const {
        // Reads the file and not the record in memory, so a change that was never saved does not
        // show up.
        return UserSettingsRec::decode(test::readBytes(settings.userPath()));
    }

    // The order of these members matters: the folder must exist before the settings take paths in
    // it, and the strings object is built from the settings and prompts above it.
    QTemporaryDir dir;
    UserSettings settings{dir.filePath("PSMSet.dat"), dir.filePath("TessOverallSet.dat")};
    test::FakePrompts prompts;
    SelectionStrings strings{settings, prompts};
};

} // namespace

TEST_F(SelectionStringsTest, TheListEndsAtTheFirstEmptySlot) {
    const QList<SelectionString> expected = {{"DSC", false}, {"Img_", true}, {"Image", false}};
    EXPECT_EQ(strings.entries(), expected);
    EXPECT_EQ(strings.checkedStrings(), QStringList{"Img_"});
    EXPECT_TRUE(strings.anyChecked());

    // Three flags for the three visible entries; the flag in slot 4 keeps its value but must not
    // make anyChecked() true.
    strings.setChecked({false, false, false});
    EXPECT_FALSE(strings.anyChecked()) << "a checked flag after the end does not count";
}

TEST_F(SelectionStringsTest, CheckedFlagsAreSavedOnlyWhenOneChanged) {
    // With the file gone, its existence shows whether a save took place: equal flags must not
    // bring it back, one changed flag must.
    ASSERT_TRUE(QFile::remove(settings.userPath()));
    strings.setChecked({false, true, false});
    EXPECT_FALSE(QFile::exists(settings.userPath()));

    strings.setChecked({true, true, false});
    ASSERT_TRUE(QFile::exists(settings.userPath()));
    const UserSettingsRec rec = stored();
    // Slots 3 and 4 are beyond the list and keep their flags through the save.
    EXPECT_EQ(rec.selectionChecked.mid(0, 5), QList<bool>({true, true, false, false, true}));
}

TEST_F(SelectionStringsTest, TheModeIsSavedAtOnce) {
    strings.setStartsWith(true);
    EXPECT_TRUE(strings.startsWith());
    EXPECT_TRUE(stored().selectionStartsWith);
    strings.setStartsWith(false);
    EXPECT_FALSE(stored().selectionStartsWith);
}

// The 23 entries show each limit. The 31 letters are cut to 30 for slot 0, the empty entry is
// skipped with its flag, s1 to s19 land in slots 1 to 19, and s20 and s21 no longer fit. Because
// the empty entry takes no slot, slot number and string number agree in the loop below.
TEST_F(SelectionStringsTest, ReplacingRewritesAllTwentySlots) {
    QList<SelectionString> entries;
    entries.append({QString(31, QLatin1Char('x')), true});
    entries.append({QString(), true}); // an empty line never ends the list early
    for (int i = 1; i <= 21; ++i)
        entries.append({QStringLiteral("s%1").arg(i), i % 2 == 0});

    strings.replaceAll(entries);

    const UserSettingsRec rec = stored();
    EXPECT_EQ(rec.selectionStrings[0], QString(30, QLatin1Char('x')));
    EXPECT_TRUE(rec.selectionChecked[0]);
    for (int slot = 1; slot < 20; ++slot) {
        EXPECT_EQ(rec.selectionStrings[slot], QStringLiteral("s%1").arg(slot)) << slot;
        EXPECT_EQ(rec.selectionChecked[slot], slot % 2 == 0) << slot;
    }

    // A shorter list must also empty the slots and flags left over from the longer one; otherwise
    // the old strings would follow "dsc".
    strings.replaceAll({{"dsc", false}});
    const UserSettingsRec shorter = stored();
    EXPECT_EQ(shorter.selectionStrings, QStringList({"dsc"}) + QStringList(19));
    EXPECT_EQ(shorter.selectionChecked, QList<bool>(20, false));
    // Cutting and dropping entries happens without a message.
    EXPECT_TRUE(prompts.questions().isEmpty());

    // The slots hold 30 bytes: fifteen letters of two bytes each.
    strings.replaceAll({{QString(20, u'ж'), true}});
    EXPECT_EQ(stored().selectionStrings.at(0), QString(15, u'ж'));
}

TEST_F(SelectionStringsTest, AFailedSaveShowsTheSystemErrorAndKeepsTheChange) {
    ASSERT_TRUE(QFile::remove(settings.userPath()));
    // A folder under the name of the settings file makes the save fail.
    ASSERT_TRUE(QDir().mkdir(settings.userPath()));
    strings.setStartsWith(true);
    EXPECT_TRUE(strings.startsWith());
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions().first().text, settings.errorString());
    EXPECT_FALSE(settings.errorString().isEmpty());
}

TEST(SelectionStringList, AddingRefusesEmptyExactDuplicatesAndATwentyFirst) {
    QList<SelectionString> list = {{"DSC", false}};
    // The steps build on each other: the second "dsc" is a duplicate only because the earlier one
    // was added. Case and trailing blanks make a string different.
    const struct {
        QString text;
        AddStringResult result;
    } steps[] = {
        {"", AddStringResult::Empty},        {"DSC", AddStringResult::Duplicate},
        {"dsc", AddStringResult::Added},     {"DSC ", AddStringResult::Added},
        {"dsc", AddStringResult::Duplicate},
    };
    for (const auto& step : steps)
        EXPECT_EQ(addSelectionString(list, step.text), step.result) << step.text.toStdString();
    // A new string goes to the end of the list and starts out checked.
    EXPECT_EQ(list.at(1), (SelectionString{"dsc", true}));
    ASSERT_EQ(list.size(), 3);

    for (int i = list.size(); i < 20; ++i)
        EXPECT_EQ(addSelectionString(list, QString::number(i)), AddStringResult::Added);
    EXPECT_EQ(addSelectionString(list, QStringLiteral("one more")), AddStringResult::Full);
    EXPECT_EQ(list.size(), 20);
}

// Zero takes the singular in the error counter, "0 error", and the plural begins at 2. The error
// flag is set even for zero errors. The caption leaves the number off when it is 0.
TEST(SelectionTexts, CountersAndTheEditOneCaption) {
    const CountersText counters = countersText(12, 3);
    EXPECT_EQ(counters.text, QStringLiteral("12/3"));
    EXPECT_EQ(counters.hint, QStringLiteral("Total number/Number selected pictures"));
    EXPECT_FALSE(counters.error);

    const struct {
        int errors;
        const char* text;
    } errorCases[] = {{0, "0 error"}, {1, "1 error"}, {2, "2 errors"}, {17, "17 errors"}};
    for (const auto& c : errorCases) {
        const CountersText errors = errorCountersText(c.errors);
        EXPECT_EQ(errors.text, QString::fromLatin1(c.text));
        EXPECT_EQ(errors.hint, QStringLiteral("Number of erroneous titles"));
        EXPECT_TRUE(errors.error);
    }

    EXPECT_EQ(editOneCaption(12), QStringLiteral("Ed&it free text # 12"));
    EXPECT_EQ(editOneCaption(0), QStringLiteral("Ed&it free text"));

    // The language is global to the process, so it is set back to English at the end; otherwise
    // tests that run later would get Dutch texts.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    EXPECT_EQ(editOneCaption(12), QStringLiteral("Bewerk vr&ije tekst # 12"));
    EXPECT_EQ(editOneCaption(0), QStringLiteral("Bewerk vr&ije tekst"));
    EXPECT_EQ(countersText(5, 1).hint,
              QStringLiteral("Totaal aantal/Aantal geselecteerde afbeeldingen"));
    EXPECT_EQ(errorCountersText(2).text, QStringLiteral("2 fouten"));
    setCurrentLanguage(Language::english());
}
