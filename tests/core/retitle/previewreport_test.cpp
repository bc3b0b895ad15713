#include "core/retitle/previewreport.h"
#include "core/retitle/testpreview.h"
#include "core/startup/picturelist.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace tessaro;

namespace {

// A rule across the page, made of 192 macron characters. report() shortens it to "----" so that
// the expected lists stay readable, which works just as long as it equals the builder's own
// separator; the last test checks that.
const QString kSeparator = QString(192, QChar(0x00AF));

// Sets the three fields the tests here vary and leaves the rest of the row at its defaults.
PictureRow rowOf(const QString& current, bool selected, bool markedForDeletion) {
    PictureRow row;
    row.selection = selected ? SelectionMark::Selected : SelectionMark::None;
    row.currentName = current;
    row.markedForDeletion = markedForDeletion;
    return row;
}

// A test run made by hand: pictures, their titles in row order and the sorted order.
class PreviewReportTest : public ::testing::Test {
protected:
    // A picture to retitle with its new title; its row is the next one.
    void title(const QString& current, const QString& finalTitle, int error = 0, int warning = 0,
               const QString& folder = "/pics") {
        Rtitle t;
        t.FinalTitle = finalTitle;
        // The lower-case copies are what sort() compares, so they have to be filled together with
        // the originals.
        t.FinalTitle_low = finalTitle.toLower();
        t.Folder = folder;
        t.Folder_low = folder.toLower();
        // Read before the picture is appended, so the count is the index the new row is about to
        // get: 0 for the first picture, 1 for the second. Appending first would point each title
        // at the row after its own.
        t.FinalTitle_Row = pictures.count();
        t.ErrorCode = error;
        t.WarningCode = warning;
        result.titles.append(t);
        pictures.append(rowOf(current, true, false));
        // Adds the outcome of the comparison, 0 or 1, not the code: a title with error code 4
        // raises the count by one.
        result.errorCount += error != 0;
        result.warningCount += warning != 0;
    }
    // Adds a row without a title, so the row count runs ahead of the number of titles. Titles
    // added later still find their row, because they store its index.
    void toDelete(const QString& current) { pictures.append(rowOf(current, true, true)); }
    // Sorts by folder and title, as the run leaves them.
    void sort() {
        RtitleOrder& order = result.order;
        order.resize(result.titles.size());
        // The order holds indices into the titles, which themselves stay where they are. With
        // b.jpg added before a.jpg it starts as 0, 1 and ends as 1, 0.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const Rtitle& x = result.titles[a];
            const Rtitle& y = result.titles[b];
            // The folder is compared first, so the titles of one folder end up next to each other
            // and can share one heading. Titles equal in both keep the order in which they were
            // added, as the sort is stable.
            return std::pair(x.Folder_low, x.FinalTitle_low) <
                   std::pair(y.Folder_low, y.FinalTitle_low);
        });
    }

    // Each line as a style letter, "|" and its text.
    QStringList report() {
        // Sorted here and not in title(), so that the order has an index for each title added up
        // to this call.
        sort();
        QStringList lines;
        for (const ReportLine& line :
             BuildPreviewReport({result, setup, pictures, storageOn, storageSwitchedOff})) {
            // The style's number picks the letter, so "HASGLTD" must have its letters in the order
            // of the enumerators: value 0 gives H, value 5 gives T. A new style needs a letter at
            // the same position.
            lines.append(QString(QChar(u"HASGLTD"[int(line.style)])) + u'|' +
                         (line.text == kSeparator ? QStringLiteral("----") : line.text));
        }
        return lines;
    }
    // The lines from the first with the given start on.
    QStringList reportFrom(const QString& start) {
        // Kept in a variable because both iterators of the returned range must come from one and
        // the same list.
        const QStringList lines = report();
        const auto first = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& line) {
            return line.startsWith(start);
        });
        // When no line has the wanted start, the range is empty and so is the list, and the
        // comparison in the test fails with nothing on the actual side.
        return QStringList(first, lines.cend());
    }

    PictureList pictures;
    TestPreviewResult result;
    TestPreviewSetup setup;
    // Both switches go straight into the builder's input. They are off by default, which is why
    // kTop has no line about storage.
    bool storageOn = false;
    bool storageSwitchedOff = false;
};

// The opening lines expected for an untouched setup: no folders to check, no extensions to
// synchronize and storage off.
const QStringList kTop = {
    "H|Test & preview results",
    "H|",
    "S|No additional folders were checked to qualify new picture titles to be unique.",
    "S|",
    "S|No files will be synchronized.",
    "S|",
};

// The titles are added in reverse, so the expected list shows that the report follows the sorted
// order. a.jpg comes first and still shows p1.jpg, which it finds in row 1 through its stored row
// index.
TEST_F(PreviewReportTest, NoErrorsNoWarningsListsThePlainTitles) {
    title("p2.jpg", "b.jpg");
    title("p1.jpg", "a.jpg");

    EXPECT_EQ(report(), (kTop + QStringList{
                                    "G|No errors to report.",
                                    "G|No warnings issued.",
                                    "G|",
                                    "H|Check carefully the created titles before pressing the "
                                    "'Retitle now' button.",
                                    "H|----",
                                    "T|a.jpg\t Current title: p1.jpg",
                                    "T|b.jpg\t Current title: p2.jpg",
                                    "T|----",
                                }));
}

TEST_F(PreviewReportTest, ErrorsAreGroupedByCodeAfterTheCorrectTitles) {
    title("p1.jpg", "a.jpg");
    title("p2.jpg", "long.jpg", 4);
    title("p3.jpg", "c.jpg");

    EXPECT_EQ(reportFrom("A|1 error"),
              (QStringList{
                  "A|1 error(s) reported.",
                  "G|No warnings issued.",
                  "G|",
                  "A|The errors have to be corrected first before the actual retitling can take "
                  "place.",
                  "A|----",
                  "S|No errors found",
                  "S|",
                  "T|a.jpg\t Current title: p1.jpg",
                  "T|c.jpg\t Current title: p3.jpg",
                  "T|----",
                  "A|Error : Path name exceeds maximum allowed length of 255 characters",
                  "A|",
                  "T|long.jpg\t Current title: p2.jpg",
                  "T|----",
              }));
}

// A title can turn up twice. beach.JPG has error 6 and warning 4, so it is left out of the correct
// titles, stands under its error and is listed again under its warning. The warning groups go by
// code, 1 before 4, and the total of three counts titles: one with code 4 and two with code 1.
TEST_F(PreviewReportTest, SyncConflictsAndWarningsAreExplained) {
    title("IMG_1.JPG", "beach.JPG", 6, 4);
    // Set after title(), which has no parameter for it. The text is expected behind the new title
    // in the error group and not in the warning group.
    result.titles[0].SyncConflictName =
        "(File to be synchronized 'IMG_1.WAV', might belong to 'IMG_1.TIF')";
    title("p2.jpg", "b.jpg", 0, 1);
    title("p3.jpg", "c.jpg", 0, 1);

    EXPECT_EQ(reportFrom("A|1 error"),
              (QStringList{
                  "A|1 error(s) reported.",
                  "G|3 warning(s) issued.",
                  "G|",
                  "A|The errors have to be corrected first before the actual retitling can take "
                  "place.",
                  "A|----",
                  "S|No errors found",
                  "S|",
                  "T|b.jpg\t Current title: p2.jpg\t Warning issued, see below",
                  "T|c.jpg\t Current title: p3.jpg\t Warning issued, see below",
                  "T|----",
                  "A|Error : Cannot determine which file, a file to be synchronized belongs to",
                  "A|",
                  "T|beach.JPG (File to be synchronized 'IMG_1.WAV', might belong to "
                  "'IMG_1.TIF')\t Current title: IMG_1.JPG\t Warning issued, see below",
                  "T|----",
                  "T|",
                  "G|Warning : Number could not be extracted from Current title",
                  "G|",
                  "T|b.jpg\t Current title: p2.jpg",
                  "T|c.jpg\t Current title: p3.jpg",
                  "T|----",
                  "T|",
                  "G|Warning : Picture date/time taken could not be determined, file date/time is "
                  "used instead",
                  "G|",
                  "T|beach.JPG\t Current title: IMG_1.JPG",
                  "T|----",
              }));
}

TEST_F(PreviewReportTest, CopiesOfOtherFilesHaveTheirOwnWarningGroup) {
    title("p1.jpg", "a.jpg", 0, 2);
    result.titles[0].IdenticalTo = "p9.jpg";
    title("p2.jpg", "b.jpg");
    result.titles[1].IdenticalTo = "/store/2024/b.jpg";
    result.warningCount = 2;
    title("p3.jpg", "c.jpg");
    pictures.append(rowOf("p4.jpg", true, false));
    result.leftOut = {{3, "p1.jpg"}};

    EXPECT_EQ(reportFrom("G|2 warning"),
              (QStringList{
                  "G|2 warning(s) issued.",
                  "G|",
                  "S|These pictures are copies of other files and stay where they are:",
                  "L|   p4.jpg\tIdentical to p1.jpg",
                  "L|",
                  "H|Check carefully the created titles before pressing the 'Retitle now' button.",
                  "H|----",
                  "S|No errors found",
                  "S|",
                  "T|a.jpg\t Current title: p1.jpg\t Warning issued, see below",
                  "T|b.jpg\t Current title: p2.jpg\t Warning issued, see below",
                  "T|c.jpg\t Current title: p3.jpg",
                  "T|----",
                  "T|",
                  "G|Warning : Defined number of digits to make number too small to hold Counter "
                  "value",
                  "G|",
                  "T|a.jpg\t Current title: p1.jpg",
                  "T|----",
                  "T|",
                  "G|Warning : Picture is a byte-identical copy of another picture or of a file in "
                  "its destination folder",
                  "G|",
                  "T|a.jpg\t Current title: p1.jpg\tIdentical to p9.jpg",
                  "T|b.jpg\t Current title: p2.jpg\tIdentical to /store/2024/b.jpg",
                  "T|----",
              }));
}

TEST_F(PreviewReportTest, TheFilesThatGoWithAPictureFollowItsCurrentTitle) {
    title("IMG_1.HEIC", "a.HEIC", 0, 4);
    result.titles[0].Companions = {"IMG_1.dng", "IMG_1.MOV"};
    title("p2.png", "b.png");

    EXPECT_EQ(reportFrom("S|No errors found"),
              (QStringList{
                  "S|No errors found",
                  "S|",
                  "T|a.HEIC\t Current title: IMG_1.HEIC, synchronized: IMG_1.dng, IMG_1.MOV\t "
                  "Warning issued, see below",
                  "T|b.png\t Current title: p2.png",
                  "T|----",
                  "T|",
                  "G|Warning : Picture date/time taken could not be determined, file date/time is "
                  "used instead",
                  "G|",
                  "T|a.HEIC\t Current title: IMG_1.HEIC",
                  "T|----",
              }));
}

TEST_F(PreviewReportTest, DeletionsAreJoinedIntoLinesOfAHundredCharacters) {
    // One real title is needed, because the instruction to check the titles, expected after the
    // deletions, is not shown when there are only deletions.
    title("p0.jpg", "a.jpg");
    // The number is padded to four digits, so that each name has the same length of 12 characters
    // and the place of the line break can be worked out.
    for (int i = 1; i <= 11; ++i)
        toDelete(QStringLiteral("pic%1.jpeg").arg(i, 4, 10, QLatin1Char('0')));

    const QStringList lines = reportFrom("A|The following");

    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "A|The following 11 pictures will be deleted");
    EXPECT_EQ(lines[1], "A|----");
    EXPECT_EQ(lines[2], "A|pic0001.jpeg, pic0002.jpeg, pic0003.jpeg, pic0004.jpeg, pic0005.jpeg, "
                        "pic0006.jpeg, pic0007.jpeg, pic0008.jpeg,");
    // Two characters are taken off for the "A|" that report() puts in front. Eight names of 12
    // make 96, seven separators of 2 make 14 and the closing comma makes 111. Seven names with
    // their separators come to 98, still below a hundred, so the eighth joins the same line.
    EXPECT_EQ(lines[2].size() - 2, 111);
    EXPECT_EQ(lines[3], "A|pic0009.jpeg, pic0010.jpeg, pic0011.jpeg");
    EXPECT_EQ(lines[4], "A|");
    EXPECT_EQ(lines[5],
              "D|* These picture(s) will be deleted after you press the 'Retitle Now' button");
    EXPECT_EQ(lines[6], "D|");
    EXPECT_EQ(lines[7], "H|Check carefully the created titles before pressing the 'Retitle now' "
                        "button.");
}

TEST_F(PreviewReportTest, OnlyDeletionsShowNoTitleListing) {
    toDelete("IMG_1.JPG");
    // Marked for deletion but not selected, so it must not count: the heading stays in the
    // singular and names just IMG_1.JPG.
    pictures.append(rowOf("kept.jpg", false, true));

    EXPECT_EQ(reportFrom("G|No errors"),
              (QStringList{
                  "G|No errors to report.",
                  "G|No warnings issued.",
                  "G|",
                  "A|The following picture will be deleted",
                  "A|----",
                  "A|IMG_1.JPG",
                  "A|",
                  "D|* These picture(s) will be deleted after you press the 'Retitle Now' button",
                  "D|",
                  "D|----",
              }));
}

TEST_F(PreviewReportTest, FilesThatStayForAnotherPictureFollowTheDeletions) {
    toDelete("IMG_7.JPG");
    // The two names are expected in the order given here, WAV before MOV, each on a line of its
    // own.
    result.keptCompanions = {"IMG_7.WAV", "IMG_7.MOV"};

    const QStringList lines = reportFrom("D|* These");
    // Six lines are enough to show the place and the closing blank line; what follows them is not
    // compared.
    EXPECT_EQ(lines.mid(0, 6),
              (QStringList{
                  "D|* These picture(s) will be deleted after you press the 'Retitle Now' button",
                  "D|",
                  "A|These files stay, as they belong also to a picture that stays:",
                  "A|IMG_7.WAV",
                  "A|IMG_7.MOV",
                  "A|",
              }));
}

TEST_F(PreviewReportTest, StorageFoldersHeadTheirTitles) {
    storageOn = true;
    // Given in reverse, to show that the list of new folders comes out sorted.
    result.newFolders = {"/s/b", "/s/A"};
    // The titles get rows 0, 1 and 2, and sorting by lower-case folder gives the order 1, 2, 0.
    // The two titles of /s/A therefore share one destination heading, and /s/B follows with its
    // own.
    title("p1.jpg", "x.jpg", 0, 0, "/s/B");
    title("p2.jpg", "y.jpg", 0, 0, "/s/A");
    title("p3.jpg", "z.jpg", 0, 0, "/s/A");

    EXPECT_EQ(reportFrom("S|List of new"), (QStringList{
                                               "S|List of new folders that will be created:",
                                               "L|   /s/A",
                                               "L|   /s/b",
                                               "L|",
                                               "G|No errors to report.",
                                               "G|No warnings issued.",
                                               "G|",
                                               "H|Check carefully the created titles before "
                                               "pressing the 'Retitle now' button.",
                                               "H|----",
                                               "H|Destination: /s/A",
                                               "H|",
                                               "T|y.jpg\t Current title: p2.jpg",
                                               "T|z.jpg\t Current title: p3.jpg",
                                               "T|",
                                               "H|Destination: /s/B",
                                               "H|",
                                               "T|x.jpg\t Current title: p1.jpg",
                                               "T|----",
                                           }));

    // The same titles once more, with the first one now in error. The error group is expected to
    // bring its own destination heading.
    result.titles[0].ErrorCode = 1;
    // Raised by hand, since title() counted the errors at the time the title was added.
    result.errorCount = 1;
    EXPECT_EQ(reportFrom("S|No errors found"),
              (QStringList{
                  "S|No errors found",
                  "S|",
                  "H|Destination: /s/A",
                  "H|",
                  "T|y.jpg\t Current title: p2.jpg",
                  "T|z.jpg\t Current title: p3.jpg",
                  "T|----",
                  "A|Error : File with this name already exists (Check 'Force Uniqueness' to "
                  "automatically solve error)",
                  "A|",
                  "H|Destination: /s/B",
                  "H|",
                  "T|x.jpg\t Current title: p1.jpg",
                  "T|----",
              }));
}

TEST_F(PreviewReportTest, TheSectionsBeforeTheTotals) {
    storageOn = true;
    storageSwitchedOff = true; // both cannot hold at once; each shows its own lines
    setup.checkFolders = {"/a", "/b"};
    // The total in the report counts this list, five folders, while the lines below it name just
    // the two folders of the setup.
    result.extendedFolders = {"/a", "/a/1", "/a/2", "/b", "/b/1"};
    // Given without a dot; the report puts a dot before and two blanks after each, also after the
    // last one.
    setup.syncExtensions = {"wav", "mov", "xmp"};

    // With neither titles nor deletions there is nothing to list, so the separator follows
    // directly on the totals.
    EXPECT_EQ(reportFrom("H|Test"),
              (QStringList{
                  "H|Test & preview results",
                  "H|",
                  "A|Picture Storage Management is switched off!",
                  "A|Pictures will only be renamed instead of renamed and moved.",
                  "A|",
                  "S|Folders (and their subfolders) that have been checked to qualify new picture "
                  "titles to be unique (Total: 5 folders):",
                  "L|   /a",
                  "L|   /b",
                  "L|",
                  "S|Titles of files with the following extensions will be synchronized in the "
                  "renaming process: ",
                  "L|   .wav  .mov  .xmp  ",
                  "L|",
                  "S|There are no new folders to be created.",
                  "S|",
                  "G|No errors to report.",
                  "G|No warnings issued.",
                  "G|",
                  "G|----",
              }));
}

TEST_F(PreviewReportTest, OnlyTitleLinesCarryTabStops) {
    title("p1.jpg", "a.jpg");
    // Goes through the report lines themselves, because report() keeps just the letter and the
    // text and drops tab stops and indent.
    for (const ReportLine& line : BuildPreviewReport({result, setup, pictures, false, false})) {
        // Blank lines and separators can have the style of a title line too, but are expected to
        // have no tab stops and no indent.
        if (line.style == ReportStyle::TitleLine && !line.text.isEmpty() &&
            line.text != kSeparator) {
            EXPECT_EQ(line.tabStops, (QList<int>{10, 350, 400, 450, 500, 550}));
            EXPECT_EQ(line.firstLineIndent, 10);
        } else {
            EXPECT_TRUE(line.tabStops.isEmpty());
            EXPECT_EQ(line.firstLineIndent, 0);
        }
    }
    EXPECT_EQ(ReportSeparator(), kSeparator);
}

} // namespace

TEST_F(PreviewReportTest, TheClockCorrectionsAndTheLocalTimeAtThePositionAreReported) {
    title("p1.jpg", "a.jpg");
    result.correctedCameras = {{{{"Canon", "Canon EOS 5D"}, 3600}, 12},
                               {{{}, -(2 * 86400 + 90)}, 1}};
    result.localTimeAtPosition = true;
    result.withoutGps = 3;

    EXPECT_EQ(reportFrom("S|No files"),
              (QStringList{
                  "S|No files will be synchronized.",
                  "S|",
                  "S|Camera clock corrected: Canon EOS 5D +01:00:00 (12 picture(s))",
                  "S|Camera clock corrected: Unknown camera -2 d 00:01:30 (1 picture(s))",
                  "S|Date taken as the local time at the picture's GPS position.",
                  "L|   3 picture(s) without GPS position: the camera clock was used.",
                  "L|",
              }) + reportFrom("G|No errors"));
}
