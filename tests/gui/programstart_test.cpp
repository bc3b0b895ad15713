/*
 * Checks how a folder given as start argument is cleaned, and that a network location is turned
 * down as session folder. The first test calls sessionFolderArgument alone. The second starts an
 * application on a temporary data folder and passes the argument on to openSessionFolder, which
 * answers with an empty folder and a text in failure.
 */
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

TEST(OpenSessionFolder, ANetworkFolderGivenAtStartIsRefused) {
    QTemporaryDir dir;
    const QString data = dir.filePath("data/Tessaro");
    ASSERT_TRUE(QDir().mkpath(data));
    test::writeBytes(data + "/TessOverallSet.dat", OverallSettingsRec().encode());
    test::FakePrompts prompts;
    test::FakeSystem system;
    Startup startup(prompts, system);
    ASSERT_TRUE(startup.InitApplication(data, {1280, 1024, false},
                                        QLocale(QLocale::English, QLocale::UnitedKingdom)));
    FolderChooser chooser(prompts, [](const QString&) {
        ADD_FAILURE() << "a folder was given: no folder is asked for";
        return QString();
    });
    // Both spellings name the same share, so they must meet the same refusal.
    for (const char* argument : {"//server/share/pics", "\\\\server\\share\\pics"}) {
        QString failure;
        EXPECT_EQ(openSessionFolder(startup, argument, chooser, failure), QString()) << argument;
        EXPECT_EQ(failure, "Tessaro:  To rename pictures on a network location, make a network "
                           "drive first and select the network drive, can not run program")
            << argument;
    }
}
