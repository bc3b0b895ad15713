/*
 * Sets up a few pictures with selection marks and free texts, runs one bulk operation on them and
 * compares the rows in memory, the title file or the recorded prompts with what is expected.
 * BulkSession translates both ways between rows and short lists in which '#' stands for a picture
 * marked for deletion. Where an operation asks something, the answer has to be queued before the
 * call, since the question comes up in the middle of it.
 */
#include "core/editing/bulkfreetext.h"
#include "core/startup/sgtitlerec.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using test::PictureSession;

namespace {

// A session of pictures named after their letters ("a.jpg", ...), with marks and free texts given
// one row each. '#' in a free text marks the picture for deletion.
struct BulkSession {
    // Takes one mark character per picture. texts may be shorter than names; the rows after its
    // end keep the free text they start with, which the tests expect to be empty.
    BulkSession(const QStringList& names, const QString& marks, const QStringList& texts)
        : pictures(names) {
        pictures.setMarks(marks);
        for (int row = 0; row < texts.size(); ++row) {
            const bool marked = texts.at(row) == QLatin1String("#");
            pictures.edit(row, [&](PictureRow& r) {
                // A marked row gets both the flag and the special text, so a look at the free text
                // alone does not tell it from a row with a text of its own. The flag has to be
                // tested as well.
                r.freeText = marked ? markedForDeletionText() : texts.at(row);
                r.markedForDeletion = marked;
            });
        }
        // Forgets prompts from the preparation, so the tests can compare the whole record with the
        // prompts of one operation.
        pictures.prompts.clearRecord();
    }

    // The free texts as the rows hold them, '#' for a picture marked for deletion.
    QStringList texts() const {
        QStringList result;
        for (const PictureRow& row : pictures.list().rows())
            result.append(row.markedForDeletion ? QStringLiteral("#") : row.freeText);
        return result;
    }
    // The same as the title file holds them.
    QStringList storedTexts() const {
        const QByteArray bytes = test::readBytes(pictures.rows.titleFile().path());
        QStringList result;
        // The file is read as records of kSize bytes one after the other, in row order; the
        // condition leaves out an incomplete record at the end instead of slicing past the bytes.
        for (qsizetype at = 0; at + SGTitleRec::kSize <= bytes.size(); at += SGTitleRec::kSize) {
            const SGTitleRec rec =
                SGTitleRec::decode(QByteArrayView(bytes).sliced(at, SGTitleRec::kSize));
            result.append(rec.STMarkDelete ? QStringLiteral("#") : rec.STNew);
        }
        return result;
    }
    QStringList questions() const {
        QStringList result;
        for (const auto& question : pictures.prompts.questions())
            result.append(question.text);
        return result;
    }
    QStringList statuses() const {
        QStringList result;
        for (const auto& status : pictures.prompts.statuses())
            result.append(status.text);
        return result;
    }

    // Has to stay before bulk, which is made from its selection.
    PictureSession pictures;
    BulkFreeText bulk{pictures.selection};
};

const QStringList kFour{"a.jpg", "b.jpg", "c.jpg", "d.jpg"};

} // namespace

TEST(BulkFreeText, CopyCurrentTitlesFillsOnlyEmptyFreeTexts) {
    const QString allCopied = "Current title of all selected pictures copied to free text element ";
    // The status counts the copied titles and the box the skipped ones. In the first case a, b and
    // c are selected: "kept" stays while b and c are filled, so 2 are copied and 1 is not. When
    // nothing is skipped the status says "all" and no box appears, which an empty box text stands
    // for here.
    const struct {
        const char* name;
        QStringList names;
        const char* marks;
        QStringList texts;
        QStringList expected;
        QString status;
        QString box;
    } cases[] = {
        {"one filled, two empty",
         kFour,
         "SSS-",
         {"kept", "", "", ""},
         {"kept", "b", "c", ""},
         "Current title of 2 selected pictures copied to free text element ",
         "Note: the current title is only copied when the free text element of the new title is "
         "empty.\n\nCurrent title of 1 selected pictures not copied."},
        {"only the extension goes",
         {"Paris.2010.jpg", "x.jpg"},
         "SS",
         {},
         {"Paris.2010", "x"},
         allCopied,
         {}},
        {"a failed title counts as selected, a passed one does not",
         kFour,
         "F-P-",
         {},
         {"a", "", "", ""},
         allCopied,
         {}},
        {"a picture marked for deletion keeps its mark",
         kFour,
         "SS--",
         {"#", ""},
         {"#", "b", "", ""},
         "Current title of 1 selected pictures copied to free text element ",
         "Note: the current title is only copied when the free text element of the new title is "
         "empty.\n\nCurrent title of 1 selected pictures not copied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BulkSession s(c.names, c.marks, c.texts);
        s.bulk.CopyCurrentTitles();
        EXPECT_EQ(s.texts(), c.expected);
        EXPECT_EQ(s.storedTexts(), c.expected);
        EXPECT_EQ(s.statuses(), QStringList{c.status});
        EXPECT_EQ(s.pictures.prompts.statuses().first().colour, StatusColour::Black);
        EXPECT_EQ(s.pictures.prompts.statuses().first().seconds, 5);
        EXPECT_EQ(s.questions(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
    }
}

TEST(BulkFreeText, EraseAsksThenClearsTextsAndMarksOfTheSelection) {
    const QString question =
        "Erase free text of all selected pictures ?\n(Also delete marks will be erased!)";
    const QString nothing = "No selected pictures found that have free text, nothing to erase";
    // In the last case the pictures with a text or a delete mark, rows 1 and 3, are not selected,
    // so the message that there is nothing to erase takes the place of the question. After Yes, a
    // mark for deletion goes together with the text.
    const struct {
        const char* name;
        const char* marks;
        QStringList texts;
        PromptButton answer;
        QString asked;
        QStringList expected;
    } cases[] = {
        {"yes",
         "SS-F",
         {"one", "#", "three", ""},
         PromptButton::Yes,
         question,
         {"", "", "three", ""}},
        {"cancel",
         "SS-F",
         {"one", "#", "three", ""},
         PromptButton::Cancel,
         question,
         {"one", "#", "three", ""}},
        {"no selected free text",
         "S-S-",
         {"", "two", "", "#"},
         PromptButton::Yes,
         nothing,
         {"", "two", "", "#"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BulkSession s(kFour, c.marks, c.texts);
        s.pictures.prompts.queueAnswer(c.answer);
        s.bulk.EraseFreeTexts();
        EXPECT_EQ(s.questions(), QStringList{c.asked});
        EXPECT_EQ(s.texts(), c.expected);
        EXPECT_EQ(s.storedTexts(), c.expected);
    }
}

TEST(BulkFreeText, CutCharactersFromEverySelectedFreeText) {
    // "IMG Beach 01" loses 4 characters in front and 3 at the end, which leaves "Beach". "abc" has
    // only 3 characters, so a cut of 4 would use it up and it is left as it was.
    const struct {
        const char* name;
        const char* marks;
        QStringList texts;
        int leading;
        int trailing;
        QStringList expected;
    } cases[] = {
        {"a text that would become empty stays",
         "SS--",
         {"IMG Beach", "abc"},
         4,
         0,
         {"Beach", "abc", "", ""}},
        {"both ends",
         "SSS-",
         {"IMG Beach 01", "", "IMG Dunes 22", "IMG Not selected 33"},
         4,
         3,
         {"Beach", "", "Dunes", "IMG Not selected 33"}},
        {"a picture marked for deletion keeps its mark",
         "SS--",
         {"#", "IMG Sea"},
         4,
         0,
         {"#", "Sea", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BulkSession s(kFour, c.marks, c.texts);
        s.bulk.CutFreeTexts(c.leading, c.trailing);
        EXPECT_EQ(s.texts(), c.expected);
        EXPECT_EQ(s.storedTexts(), c.expected);
    }
}

TEST(BulkFreeText, TheCutWindowShowsTheFirstSelectedPictureWithItsOwnText) {
    // An empty text and a delete mark are both passed over: with "-SS-" row 1 is empty and row 2
    // is taken, with "SS--" the marked row 0 gives way to row 1. In the last case neither selected
    // row has a text of its own, and the only such text belongs to an unselected row.
    const struct {
        const char* marks;
        QStringList texts;
        int expected; // -1: refused
    } cases[] = {
        {"-SS-", {"unselected", "", "third", ""}, 2},
        {"SS--", {"#", "second"}, 1},
        {"S-S-", {"", "unselected", "#", ""}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marks);
        BulkSession s(kFour, c.marks, c.texts);
        const std::optional<int> row = s.bulk.FirstRowToCut();
        EXPECT_EQ(row.value_or(-1), c.expected);
        EXPECT_EQ(s.questions(), c.expected >= 0
                                     ? QStringList()
                                     : QStringList{"No selected pictures found that have free "
                                                   "text, can not start Cut characters from free "
                                                   "text"});
    }
}

TEST(BulkFreeText, FindReplaceOffersThePicturesOutsideTheSelection) {
    const QString offer = "Not all pictures that have free text are selected. Do you want to "
                          "automatically add those pictures to the selection?";
    const QString refused =
        "No selected pictures found that have free text, can not start Find/Replace";
    const struct {
        const char* name;
        const char* marks;
        QStringList texts;
        PromptButton answer;
        QStringList asked;
        // No value means that find and replace does not start, after Cancel or a refusal. The
        // answer No goes on with the selection as it is.
        std::optional<QList<int>> lineRows;
        const char* marksAfter;
    } cases[] = {
        {"all selected",
         "SS-S",
         {"one", "", "", "four"},
         PromptButton::Yes,
         {},
         QList{0, 3},
         "SS-S"},
        // The selection takes in every picture with a free text, the marked one too, but a picture
        // marked for deletion is never listed.
        {"add them",
         "S---",
         {"one", "two", "", "#"},
         PromptButton::Yes,
         {offer},
         QList{0, 1},
         "SS-S"},
        {"keep the selection", "S---", {"one", "two"}, PromptButton::No, {offer}, QList{0}, "S---"},
        {"cancel", "S---", {"one", "two"}, PromptButton::Cancel, {offer}, std::nullopt, "S---"},
        {"only marked pictures selected",
         "SS--",
         {"#", ""},
         PromptButton::Yes,
         {refused},
         std::nullopt,
         "SS--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BulkSession s(kFour, c.marks, c.texts);
        s.pictures.prompts.queueAnswer(c.answer);
        const std::optional<QList<RFreeText>> lines = s.bulk.StartFindReplace(false);
        EXPECT_EQ(s.questions(), c.asked);
        EXPECT_EQ(s.pictures.marks(), c.marksAfter);
        // Has to end the test on a mismatch: c.lineRows is dereferenced below and must hold a
        // value whenever lines does.
        ASSERT_EQ(lines.has_value(), c.lineRows.has_value());
        if (!lines)
            continue;
        QList<int> rows;
        for (const RFreeText& line : *lines)
            rows.append(line.FreeText_Row);
        EXPECT_EQ(rows, *c.lineRows);
    }
}

TEST(BulkFreeText, LinesStartWithABlankAndCountTheirStarts) {
    BulkSession s(kFour, "SSSS", {"Beach", "", "Sea Side", "#"});
    // Row 1 is empty and row 3 is marked, so neither gives a line. Line numbers and row numbers
    // therefore drift apart, and FreeText_Row leads back to the picture.
    const QList<RFreeText> lines = s.bulk.FillTFreeText();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].FreeText, " Beach");
    EXPECT_EQ(lines[0].LFreeText, " beach");
    EXPECT_EQ(lines[0].LineStartsAt, 0);
    EXPECT_EQ(lines[1].FreeText, " Sea Side");
    // " Beach" has 6 characters with its leading blank, and one more is counted between the lines,
    // so the second starts at 7.
    EXPECT_EQ(lines[1].LineStartsAt, 7);
    EXPECT_EQ(lines[1].FreeText_Row, 2);
}

TEST(BulkFreeText, ApplyReplaceStringWritesTheChangedLines) {
    BulkSession s(kFour, "SSSS", {"Beach", "Dunes", "Sea", ""});
    QList<RFreeText> lines = s.bulk.FillTFreeText();
    lines[0].FreeText = " Beach house";
    lines[2].FreeText = " ";
    EXPECT_EQ(s.bulk.ApplyReplaceString(lines), 2);
    const QStringList expected{"Beach house", "Dunes", "", ""};
    EXPECT_EQ(s.texts(), expected);
    EXPECT_EQ(s.storedTexts(), expected);
}
