/*
 * Runs the selection operations over short lists of pictures and checks three results of each: the
 * marks in the list, the marks that were stored, and the message or signal the user interface
 * gets. Marks are written as strings with one letter per row: S is selected, F a failed title, P a
 * passed row and - no mark. F counts as selected throughout, P does not. The usual path is to
 * build a session, set its marks and texts, run one operation and compare, since the prompts
 * record whatever happened since the session began or was last cleared.
 */
#include "core/editing/pictureselection.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tessaro;
using test::PictureSession;

namespace {

// What an operation must leave in the status line. Panel and duration are not fields because
// expectReport holds them to the same values for every report.
struct Report {
    QString text;
    StatusColour colour;
    int sounds;
};

// Completed operations report in black without a sound; refusals report in red with exactly one
// error sound.
const Report kTurned{"Selection has been turned around", StatusColour::Black, 0};
const Report kCleared{"Selection is cleared, make a new selection", StatusColour::Black, 0};
const Report kNoneSelected{"No pictures selected, make a new selection", StatusColour::Red, 1};
const Report kNothingToAdd{"No pictures found to add to current selection", StatusColour::Red, 1};
const Report kNothingFound{"No pictures found to select", StatusColour::Red, 1};

// Used when nothing was selected beforehand: "-----" to "SSSSS" reports 5 selected. The text is
// compared exactly and keeps the plural for one picture, "1 pictures selected".
Report selected(int n) {
    return {QString::number(n) + " pictures selected", StatusColour::Black, 0};
}
// Used when a selection already existed, and counts only the rows that are new: "-S--F" to "SSSSF"
// adds 3, because the failed row was already part of the selection.
Report added(int n) {
    return {QString::number(n) + " pictures added to current selection", StatusColour::Black, 0};
}

// The one status message of an operation, shown for 5 seconds in panel 0.
void expectReport(const test::FakePrompts& prompts, const Report& report) {
    // The count is asserted first because first() must not be called on an empty list. A wrong
    // count ends only this helper, and the calling test goes on.
    ASSERT_EQ(prompts.statuses().size(), 1);
    const auto& status = prompts.statuses().first();
    EXPECT_EQ(status.text, report.text);
    EXPECT_EQ(status.colour, report.colour);
    EXPECT_EQ(status.panel, 0);
    EXPECT_EQ(status.seconds, 5);
    EXPECT_EQ(prompts.errorSounds(), report.sounds);
}

} // namespace

TEST(PictureSelection, BulkSelectionsMarkWriteThroughAndReport) {
    // Each string describes rows 0 to 4 before and after the operation. All leaves F as it is and
    // turns P into S. Invert takes "S-F-P" to "-S-SS": selected and failed rows lose their mark,
    // unmarked and passed rows become selected. None clears S and F but leaves P, so a list with
    // only P has nothing to clear and is refused.
    const struct {
        const char* name;
        const char* marks;
        BulkSelection kind;
        // With WithFreeText, true lets a subject count like a free text, which brings in row 4 and
        // raises the result from 2 to 3.
        bool subjectsShown;
        const char* expected;
        Report report;
    } cases[] = {
        {"all from none", "-----", BulkSelection::All, false, "SSSSS", selected(5)},
        {"all adds to a selection", "-S--F", BulkSelection::All, false, "SSSSF", added(3)},
        {"all keeps passed marks", "P-S--", BulkSelection::All, false, "PSSSS", added(3)},
        {"all when all are selected", "SSFSS", BulkSelection::All, false, "SSFSS", kNothingToAdd},
        {"invert with nothing selected", "-----", BulkSelection::Invert, false, "SSSSS", kTurned},
        {"invert", "S-F-P", BulkSelection::Invert, false, "-S-SS", kTurned},
        {"none", "S-F-P", BulkSelection::None, false, "----P", kCleared},
        {"none with nothing selected", "----P", BulkSelection::None, false, "----P", kNoneSelected},
        // Rows 1 and 3 have a free text, row 4 only a subject.
        {"free text only adds", "S----", BulkSelection::WithFreeText, false, "SS-S-", added(2)},
        {"free text from none", "-----", BulkSelection::WithFreeText, false, "-S-S-", selected(2)},
        {"free text or subject", "-----", BulkSelection::WithFreeText, true, "-S-SS", selected(3)},
        {"free text, nothing new", "-S-S-", BulkSelection::WithFreeText, false, "-S-S-",
         kNothingToAdd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session per case, since both the marks and the recorded statuses would otherwise
        // carry over into the next one.
        PictureSession session(PictureSession::numbered(5));
        session.setMarks(QString::fromLatin1(c.marks));
        // These texts are present in every case, so the All, Invert and None rows also show that
        // texts do not influence them.
        session.edit(1, [&](PictureRow& r) { r.freeText = QStringLiteral("beach"); });
        session.edit(3, [&](PictureRow& r) { r.freeText = QStringLiteral("dunes"); });
        session.edit(4, [&](PictureRow& r) { r.subject = QStringLiteral("Holiday"); });

        session.selection.BulkSelect(c.kind, c.subjectsShown);

        const QString expected = QString::fromLatin1(c.expected);
        EXPECT_EQ(session.marks(), expected);
        // Comparing the stored marks as well catches an operation that changes the list but does
        // not write it.
        EXPECT_EQ(session.storedMarks(), expected);
        expectReport(session.prompts, c.report);
    }
}

// With no rows, Invert still reports success, while the selecting kinds find nothing and None has
// no selection to clear.
TEST(PictureSelection, BulkSelectionsOnAnEmptyListChangeNothingAndReport) {
    const struct {
        BulkSelection kind;
        Report report;
    } cases[] = {
        {BulkSelection::All, kNothingFound},
        {BulkSelection::Invert, kTurned},
        {BulkSelection::WithFreeText, kNothingFound},
        {BulkSelection::None, kNoneSelected},
    };
    for (const auto& c : cases) {
        PictureSession session({});
        session.selection.BulkSelect(c.kind, true);
        EXPECT_EQ(session.list().count(), 0);
        expectReport(session.prompts, c.report);
    }
}

// Matching ignores case on both sides: "img_" finds "IMG_0001.JPG" and "Holi" finds "holiday.jpg".
// The whole file name is searched, extension included, so "jpg" in contains mode finds three of
// the five titles.
TEST(PictureSelection, StringsSelectUnmarkedTitlesByStartOrContentInLowerCase) {
    const QStringList titles = {"IMG_0001.JPG", "Image_1.jpg", "DSC01.png", "holiday.jpg",
                                "scan.bmp"};
    const struct {
        const char* name;
        QStringList strings;
        // True requires the match at the first character: "age" then finds nothing, while in
        // contains mode it finds "Image_1.jpg".
        bool startsWith;
        // Rows are given by name and looked up with rowOf, so the cases do not depend on the order
        // in which the session lists the titles.
        QStringList preselected;
        QStringList expected; // selected afterwards
        Report report;
    } cases[] = {
        {"starts with, any case", {"img_"}, true, {}, {"IMG_0001.JPG"}, selected(1)},
        {"starts with only at the start", {"age"}, true, {}, {}, kNothingFound},
        {"contains", {"age"}, false, {}, {"Image_1.jpg"}, selected(1)},
        {"contains the extension",
         {"jpg"},
         false,
         {},
         {"IMG_0001.JPG", "Image_1.jpg", "holiday.jpg"},
         selected(3)},
        {"any of the strings",
         {"dsc", "Holi"},
         true,
         {},
         {"DSC01.png", "holiday.jpg"},
         selected(2)},
        {"longer than the title", {"scan.bmp.old"}, true, {}, {}, kNothingFound},
        {"selected rows stay selected",
         {"dsc"},
         true,
         {"scan.bmp"},
         {"DSC01.png", "scan.bmp"},
         added(1)},
        {"nothing new", {"scan"}, true, {"scan.bmp"}, {"scan.bmp"}, kNothingToAdd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureSession session(titles);
        for (const QString& name : c.preselected)
            session.edit(session.rowOf(name),
                         [&](PictureRow& r) { r.selection = SelectionMark::Selected; });

        session.selection.SelectByStrings(c.strings, c.startsWith);

        QStringList selectedNames;
        for (const PictureRow& row : session.list().rows()) {
            if (row.isSelected())
                selectedNames.append(row.currentName);
        }
        // Both sides are sorted because only the set of selected names matters here, not their row
        // order.
        selectedNames.sort();
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(selectedNames, expected);
        EXPECT_EQ(session.storedMarks(), session.marks());
        expectReport(session.prompts, c.report);
    }
}

// A plain click flips one row, and a failed title flips to unmarked. With shift, the clicked row
// is selected and the rows up to the next selected one are filled. The search goes down first: row
// 2 in "-S--S" meets row 4 and fills 2 to 4. If nothing is selected below, it wraps to the top:
// row 4 in "-S---" meets row 1 and fills 1 to 4. With no other selected row, shift acts like a
// plain click.
TEST(PictureSelection, ClickTogglesAndShiftClickFillsUpToTheNextSelectedRow) {
    const struct {
        const char* name;
        const char* marks;
        int row;
        bool extend;
        const char* expected;
    } cases[] = {
        {"click selects", "-----", 2, false, "--S--"},
        {"click deselects", "--S--", 2, false, "-----"},
        {"click on a failed title deselects", "--F--", 2, false, "-----"},
        {"shift on the last row wraps to the top", "-S---", 4, true, "-SSSS"},
        {"shift finds the next one below", "-S--S", 2, true, "-SSSS"},
        {"shift keeps the others", "S-F--", 1, true, "SSF--"},
        {"shift on the only selection", "-----", 3, true, "---S-"},
        {"shift deselecting the last selection", "---S-", 3, true, "-----"},
        {"shift on a selected row fills the gap below", "-S--S", 1, true, "-SSSS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureSession session(PictureSession::numbered(5));
        session.setMarks(QString::fromLatin1(c.marks));
        QList<int> counts;
        // Connected after setMarks, so that only signals from the toggle itself are collected.
        QObject::connect(&session.rows, &SessionRows::selectedCountChanged,
                         [&counts](int count) { counts.append(count); });

        session.selection.ToggleSelected(c.row, c.extend);

        EXPECT_EQ(session.marks(), QString::fromLatin1(c.expected));
        EXPECT_EQ(session.storedMarks(), session.marks());
        // A list of one element demands exactly one signal carrying the final count, even when a
        // shift click changes several rows.
        EXPECT_EQ(counts, QList<int>{session.selection.selectedCount()});
        // Toggling is silent; only the bulk and string selections report in the status line.
        EXPECT_TRUE(session.prompts.statuses().isEmpty());
    }
}

TEST(PictureSelection, SetSelectedMarksOneRowAndAnnouncesIt) {
    PictureSession session(PictureSession::numbered(3));
    session.setMarks(QStringLiteral("--F"));
    // Collects the first and last row of each announced range; a change to one row must arrive as
    // a range of that row alone.
    QList<std::pair<int, int>> changed;
    QObject::connect(&session.rows, &SessionRows::rowsChanged, [&changed](int first, int last) {
        changed.append({first, last});
    });

    session.selection.SetSelected(1, true);
    // Row 2 starts as a failed title, so deselecting it must clear F in the same way as S.
    session.selection.SetSelected(2, false);

    EXPECT_EQ(session.storedMarks(), QStringLiteral("-S-"));
    EXPECT_EQ(changed, (QList<std::pair<int, int>>{{1, 1}, {2, 2}}));
}

TEST(PictureSelection, FindNextCheckedRowWalksTheSelectedRows) {
    // Rows 0..6: marks and whether the row has a free text.
    const QString marks = QStringLiteral("SF-SPSS");
    // Together with the marks, rows 0, 1, 3, 5 and 6 can be found, and of these 0, 1 and 5 have a
    // text. Row 2 has a text but no mark, so it must neither be found nor counted.
    const bool texts[] = {true, true, true, false, false, true, false};
    const struct {
        const char* name;
        // The search starts beside this row and never returns it; -1 stands before the first row,
        // so that row 0 can be found.
        int current;
        Direction direction;
        bool emptyOnly;
        bool withTextOnly;
        int row;
        // Selected rows with a text that an emptyOnly search skipped. From -1 it passes rows 0 and
        // 1 and stops at 3, giving 2; from 3 it passes row 5 and stops at 6, giving 1. The other
        // searches report 0.
        int filledPassed;
    } cases[] = {
        {"first selected from the top", -1, Direction::Next, false, false, 0, 0},
        {"next selected skips unmarked and passed rows", 1, Direction::Next, false, false, 3, 0},
        {"next after the last", 6, Direction::Next, false, false, -1, 0},
        {"previous", 3, Direction::Previous, false, false, 1, 0},
        {"previous before the first", 0, Direction::Previous, false, false, -1, 0},
        {"first empty counts the filled ones", -1, Direction::Next, true, false, 3, 2},
        {"next empty", 3, Direction::Next, true, false, 6, 1},
        {"no empty one left", 6, Direction::Next, true, false, -1, 0},
        {"with text", 1, Direction::Next, false, true, 5, 0},
        {"with text backwards", 5, Direction::Previous, false, true, 1, 0},
    };
    // One session serves all cases, because each search gets its start row as an argument and a
    // search is not expected to change the rows.
    PictureSession session(PictureSession::numbered(7));
    session.setMarks(marks);
    for (int row = 0; row < 7; ++row)
        session.edit(row, [&](PictureRow& r) {
            r.freeText = texts[row] ? QStringLiteral("text") : QString();
        });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckedRowSearch search = session.selection.FindNextCheckedRow(
            c.current, c.direction, c.emptyOnly, c.withTextOnly);
        EXPECT_EQ(search.row, c.row);
        EXPECT_EQ(search.filledPassed, c.filledPassed);
    }
}

TEST(PictureSelection, QueriesCountOnlySelectedAndFailedRows) {
    PictureSession session(PictureSession::numbered(6));
    session.setMarks(QStringLiteral("-SPF-S"));
    // The count includes the row itself: row 1 already gives 1. The passed row 2 adds nothing, and
    // the failed row 3 raises it to 2.
    const int expected[] = {0, 1, 1, 2, 2, 3};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(session.selection.CountSelectedToPicture(row), expected[row]) << row;
    EXPECT_EQ(session.selection.selectedCount(), 3);

    EXPECT_FALSE(session.selection.SelectedWithFreeTextFound());
    session.edit(2,
                 [&](PictureRow& r) { r.freeText = QStringLiteral("passed rows do not count"); });
    EXPECT_FALSE(session.selection.SelectedWithFreeTextFound());
    session.edit(3, [&](PictureRow& r) { r.freeText = QStringLiteral("a failed title does"); });
    EXPECT_TRUE(session.selection.SelectedWithFreeTextFound());
}

// The answer is false only when a row outside the selection still has something typed in. Rows 0
// and 2 are selected and without text, so each result depends on row 1 alone. Passed rows and rows
// marked for deletion are not held against the selection.
TEST(PictureSelection, AllSelectedWithFreeTextLooksForWorkOutsideTheSelection) {
    const struct {
        const char* name;
        const char* mark;
        const char* freeText;
        const char* subject;
        bool markedForDeletion;
        // A subject outside the selection counts only if it is checked, storage is on and the
        // subject position is not 0. Each of the last three cases switches off one of these
        // conditions and gets true.
        bool checkSubject, storageOn;
        int subjectPosition;
        bool expected;
    } cases[] = {
        {"nothing typed", "-", "", "", false, true, true, 1, true},
        {"free text outside", "-", "sea", "", false, false, false, 0, false},
        {"free text inside", "S", "sea", "", false, false, false, 0, true},
        {"free text taken along", "P", "sea", "", false, false, false, 0, true},
        {"marked for deletion", "-", "[Marked for deletion]", "", true, false, false, 0, true},
        {"subject checked", "-", "", "Holiday", false, true, true, 1, false},
        {"subject not checked", "-", "", "Holiday", false, false, true, 1, true},
        {"storage off", "-", "", "Holiday", false, true, false, 1, true},
        {"subject not in the folder name", "-", "", "Holiday", false, true, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureSession session(PictureSession::numbered(3));
        session.setMarks(QStringLiteral("S-S"));
        session.edit(1, [&c](PictureRow& row) {
            row.selection = PictureSession::markOf(QLatin1Char(c.mark[0]));
            row.freeText = QString::fromUtf8(c.freeText);
            row.subject = QString::fromUtf8(c.subject);
            row.markedForDeletion = c.markedForDeletion;
        });
        EXPECT_EQ(session.selection.AllSelectedWithFreeText(c.checkSubject, c.storageOn,
                                                            c.subjectPosition),
                  c.expected);
    }
}

TEST(PictureSelection, AFailedWriteIsShownOnceAndTheListStaysTheTruth) {
    // The file has to go first, because a folder cannot be created under a name that is in use.
    PictureSession session(PictureSession::numbered(4));
    // A folder in the place of the title file makes every write fail.
    ASSERT_TRUE(QFile::remove(session.rows.titleFile().path()));
    ASSERT_TRUE(QDir().mkdir(session.rows.titleFile().path()));

    session.selection.BulkSelect(BulkSelection::All, false);

    // The marks change in memory although nothing could be written, and the normal status message
    // still appears beside the error.
    EXPECT_EQ(session.marks(), QStringLiteral("SSSS"));
    ASSERT_EQ(session.prompts.questions().size(), 1);
    EXPECT_EQ(session.prompts.questions().first().kind, PromptKind::Error);
    expectReport(session.prompts, selected(4));

    // Clearing the record makes the next count start at zero, which shows that each failed
    // operation brings up its own single error.
    session.prompts.clearRecord();
    session.selection.ToggleSelected(0, false);
    EXPECT_EQ(session.marks(), QStringLiteral("-SSS"));
    EXPECT_EQ(session.prompts.questions().size(), 1);
}
