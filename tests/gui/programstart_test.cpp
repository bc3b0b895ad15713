#include "core/retitle/retitlehistory.h"
#include "core/retitle/retitlerun.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/startup/folderchooser.h"
#include "gui/startup/programstart.h"
#include "support/cutshort.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/qstringprinter.h"
#include "support/sessionstart.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The per-user data opened as on an English 1280 x 1024 screen.
bool startInEnglish(Startup& startup, const QString& data) {
    return startup.InitApplication(data, {1280, 1024, false},
                                   QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// The folder chooser of a start that must not ask for a folder.
std::function<QString(const QString&)> noFolderAsked(const char* why) {
    return [why](const QString&) {
        ADD_FAILURE() << why;
        return QString();
    };
}

} // namespace

TEST(SessionFolderArgument, CleansLocalFoldersAndKeepsNetworkLocationsAsGiven) {
    // Doubled slashes, "." parts and a closing slash go, but "/" keeps its slash, and so does the
    // double one that opens a network path. Backslashes become slashes.
    const struct {
        const char* argument;
        const char* folder;
    } cases[] = {
        {"/pictures/holiday/", "/pictures/holiday"},
        {"/pictures//holiday/./", "/pictures/holiday"},
        {"/", "/"},
        {"//server/share/pics", "//server/share/pics"},
        {"\\\\server\\share\\pics", "//server/share/pics"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sessionFolderArgument(c.argument), c.folder) << c.argument;
}

// A network location, a folder that is not there and a file are refused before the session
// opens, each with why.
TEST(OpenSessionFolder, AStartFolderThatCannotBeUsedIsRefusedWithWhy) {
    QTemporaryDir dir;
    const QString data = dir.filePath("data/Tessaro");
    ASSERT_TRUE(QDir().mkpath(data));
    test::writeBytes(data + "/TessOverallSet.dat", OverallSettingsRec().encode());
    const QString picture = dir.filePath("a.jpg");
    test::writeBytes(picture, "not a folder");
    test::FakePrompts prompts;
    test::FakeSystem system;
    Startup startup(prompts, system);
    ASSERT_TRUE(startInEnglish(startup, data));
    FolderChooser chooser(prompts, noFolderAsked("a folder was given: no folder is asked for"));
    const QString network = "Tessaro:  To rename pictures on a network location, make a network "
                            "drive first and select the network drive, can not run program";
    const struct {
        QString argument;
        QString failure;
    } cases[] = {
        {"//server/share/pics", network},
        {"\\\\server\\share\\pics", network},
        {dir.filePath("gone"),
         "Tessaro: Folder '" + dir.filePath("gone") + "' does not exist, program terminated"},
        {picture, "Tessaro: '" + picture + "' is not a folder, program terminated"},
    };
    for (const auto& c : cases) {
        QString failure;
        EXPECT_EQ(openSessionFolder(startup, c.argument, chooser, failure).folder, QString())
            << c.argument.toStdString();
        EXPECT_EQ(failure, c.failure) << c.argument.toStdString();
    }
}

// A run cut short that had filed every picture into the storage tree is finished at the next
// start: the session stays, to end as after any run that empties the folder, asking first;
// opening it as usual would find no picture and drop the work files unasked.
TEST(OpenSessionFolder, ARunFinishedAtStartThatEmptiesTheFolderKeepsTheSessionToAsk) {
    QTemporaryDir dir;
    const QString data = dir.filePath("data/Tessaro");
    const QString pictures = dir.filePath("pictures");
    const QString storage = dir.filePath("storage");
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(QDir().mkpath(storage + "/2024"));
    test::writeBytes(pictures + "/IMG_1.JPG", "picture");
    test::FakePrompts prompts;
    test::FakeSystem system;
    {
        Startup first(prompts, system);
        test::startSession(first, data, pictures);
        Session& session = first.session();
        session.settings().session().usePSM = true;
        ASSERT_TRUE(session.rows().update(0, [](PictureRow& row) {
            row.selection = SelectionMark::Selected;
            row.freeText = "Beach";
        }));
        Rtitle title;
        title.FinalTitle = "Beach.JPG";
        title.Folder = storage + "/2024";
        title.FinalTitle_Row = 0;
        RetitleRun run({pictures, session.rows(), session.settings(), first.userData().settings(),
                        prompts, storage},
                       first.userData().files().logsFolder);
        ASSERT_TRUE(run.Retitle({title}, {}, 1).ran);
        const QList<RetitleRunInfo> runs =
            RetitleRunsOf(first.userData().files().logsFolder, pictures);
        ASSERT_EQ(runs.size(), 1);
        test::cutShort(runs.first().journalPath);
    }
    Startup again(prompts, system);
    ASSERT_TRUE(startInEnglish(again, data));
    FolderChooser chooser(
        prompts, noFolderAsked("the folder of the run is opened, though it holds no picture now"));
    prompts.clearRecord();
    prompts.queueAnswer(PromptButton::Yes); // finish the run

    QString failure;
    const OpenedSession opened = openSessionFolder(again, pictures, chooser, failure);

    EXPECT_EQ(opened.folder, pictures);
    EXPECT_TRUE(opened.noPictureLeft);
    EXPECT_EQ(failure, "");
    ASSERT_FALSE(prompts.questions().isEmpty());
    EXPECT_TRUE(prompts.questions().first().text.startsWith("A retitle run on this folder"));
    EXPECT_TRUE(QFileInfo::exists(storage + "/2024/Beach.JPG"));
    EXPECT_TRUE(QFileInfo::exists(pictures + "/TessSGTitle2.dat")) << "the work files stay";
    EXPECT_EQ(again.session().rows().count(), 0);
}
