/*
 * Checks how subjects are proposed from folders: the trailing names of one picture folder, or the
 * subjects found by walking a whole storage tree. Both rest on splitting paths into names, and the
 * tree walk also leaves out date-like levels and thumbnail folders. Table tests cover these rules
 * on plain text, and the fixture then runs the walk on real folders with a fake prompt object that
 * counts yields.
 */
#include "core/storage/folderpaths.h"
#include "core/storage/subjectcandidates.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(FolderPaths, NamesAndOverlappingCounts) {
    // A leading slash yields an empty first name, and the root alone yields two empty ones.
    EXPECT_EQ(SplitFolderNames("/Pics/2007"), QStringList({"", "Pics", "2007"}));
    EXPECT_EQ(SplitFolderNames("/"), QStringList({"", ""}));
    EXPECT_EQ(CountSubstring(u"/Pics/2007", u"/"), 2);
    // Matches may overlap: "aa" starts at 0, 1 and 2. An empty search text counts as 0.
    EXPECT_EQ(CountSubstring(u"aaaa", u"aa"), 3);
    EXPECT_EQ(CountSubstring(u"abc", u""), 0);
    EXPECT_EQ(CountSubstring(u"", u"/"), 0);
}

TEST(SubjectCandidates, ThePictureFolderOffersItsTrailingNamesShortestFirst) {
    // Names are joined with semicolons and none is altered, so "c;d" reads like two levels. Empty
    // names from leading or trailing slashes are dropped, which leaves nothing for the root.
    const struct {
        QString folder;
        QStringList subjects;
    } cases[] = {
        {"/home/ann/Pics/Party", {"Party", "Pics;Party", "ann;Pics;Party", "home;ann;Pics;Party"}},
        {"/Party/", {"Party"}},
        {"/a b/c;d", {"c;d", "a b;c;d"}},
        {"/", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubjectsFromFolderPath(c.folder), c.subjects) << c.folder.toStdString();
}

TEST(SubjectCandidates, DateLikeNamesStartWithFourCharactersBetweenZerosAndNines) {
    // "9:00" fails because the colon sorts just after the digit 9, and " 2007" because a space
    // sorts before 0. "999" is too short.
    const struct {
        QString name;
        bool dateLike;
    } cases[] = {
        {"2007", true},  {"2007-05-01 Tuesday Party", true},
        {"0000", true},  {"9999x", true},
        {"1abc", true}, // compared as text, as the folder names are
        {"999", false},  {"Holiday", false},
        {"9:00", false}, {"", false},
        {"A007", false}, {" 2007", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDateLikeName(c.name), c.dateLike) << c.name.toStdString();
}

TEST(SubjectCandidates, AStoredFolderStandsForItsNamesBetweenTheDateLevels) {
    // Leading date levels are skipped, then names are taken up to the next date level, so "Spain"
    // below "Holiday/2007" is lost. A thumbnail folder is dropped only as the last name; in front
    // of "Cars" it counts as a subject.
    const struct {
        QStringList names;
        QString subject;
    } cases[] = {
        {{"2007", "Holiday", "Spain", "2007-05", "2007-05-01"}, "Holiday;Spain"},
        {{"Holiday", "2007", "Spain"}, "Holiday"},
        {{"2007", "2007-05"}, ""},
        {{"My cars", "Bentleys", "zelthumb"}, "My cars;Bentleys"},
        {{"Cars", "SmallPics"}, "Cars"},
        {{"zelthumb", "Cars"}, "zelthumb;Cars"},
        {{"zelthumb"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubjectOfStoredFolder(c.names), c.subject) << c.names.join('/').toStdString();
}

namespace {

class TreeTest : public ::testing::Test {
protected:
    void make(const QString& relative) { ASSERT_TRUE(QDir(main).mkpath(relative)); }

    QTemporaryDir dir;
    // Initialised from dir, which must stay declared before it. The folder itself does not exist
    // until make() creates it.
    QString main = dir.filePath("Pics");
    test::FakePrompts prompts;
};

} // namespace

TEST_F(TreeTest, ATreeFiledByYearSubjectMonthDayGivesItsSubjectsNeverADateLevel) {
    make("2007/Holiday/Spain/2007-05/2007-05-01");
    make("2007/Holiday/Spain/2007-05/2007-05-01/zelthumb");
    make("2007/holiday/2007-06");         // the same subject in another case
    make("2008/Cars/2008-01/2008-01-02"); // walked after every folder of 2007's level
    make("2008/Alps/.thumbnails");
    make("zelthumb");
    make("Boats/SmallPics");
    // The walk goes level by level: "Boats" from the first, then the subjects below 2007 and 2008,
    // then the deeper "Holiday;Spain". Of two spellings the first one met stays.
    EXPECT_EQ(SubjectsFromTree(main, prompts),
              QStringList({"Boats", "Holiday", "Alps", "Cars", "Holiday;Spain"}));
}

TEST_F(TreeTest, AFolderReachedAgainThroughALinkIsWalkedOnce) {
    make("2007/Holiday");
    // The link points to the main folder, so following it again would offer "Holiday" a second
    // time or go round without end.
    ASSERT_TRUE(QFile::link(main, main + "/2007/Holiday/Back"));
    EXPECT_EQ(SubjectsFromTree(main + '/', prompts), QStringList({"Holiday"}));
    // A missing folder and an empty path give an empty list.
    EXPECT_EQ(SubjectsFromTree(dir.filePath("none"), prompts), QStringList());
    EXPECT_EQ(SubjectsFromTree({}, prompts), QStringList());
}

TEST_F(TreeTest, CollectingStopsAtTheLimitWhileTheWindowsKeepPainting) {
    // Creates the main folder itself, which mkdir below needs as its parent.
    make(".");
    // Three folders more than the limit make the cut visible. Numbers padded to four digits sort
    // by name as they do by value, so the last subject kept is S1001.
    for (int i = 0; i < kMaxTreeSubjects + 3; ++i)
        ASSERT_TRUE(QDir(main).mkdir(QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'))));
    const QStringList subjects = SubjectsFromTree(main, prompts);
    ASSERT_EQ(subjects.size(), kMaxTreeSubjects);
    EXPECT_EQ(subjects.first(), "S0000");
    EXPECT_EQ(subjects.last(), "S1001");
    // The long walk must hand control back more than once.
    EXPECT_GE(prompts.yields(), 2);
}
