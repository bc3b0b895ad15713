#include "core/startup/overallsettingsrec.h"
#include "gui/startup/folderchooser.h"
#include "gui/startup/programstart.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(SessionFolderArgument, CleansLocalFoldersAndKeepsNetworkLocationsAsGiven) {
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
    ASSERT_TRUE(startup.InitApplication(data, {1280, 1024, false},
                                        QLocale(QLocale::English, QLocale::UnitedKingdom)));
    FolderChooser chooser(prompts, [](const QString&) {
        ADD_FAILURE() << "a folder was given: no folder is asked for";
        return QString();
    });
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
