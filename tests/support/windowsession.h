#pragma once

#include "core/startup/overallsettingsrec.h"
#include "core/startup/startup.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionwiring.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/testfiles.h"

#include <QDir>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessaro::test {

// The session of a temporary picture folder open in the main window, with Stage 1, Stage 3 and
// Test and Preview connected as the program connects them. The user is a scripted stand-in.
class WindowSession {
protected:
    // Opens the folder holding files of the given names, each holding its own name.
    void openSession(const QStringList& names) {
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(QDir().mkpath(pictures));
        writeBytes(data + "/TessOverallSet.dat", OverallSettingsRec().encode());
        for (const QString& name : names)
            writeBytes(pictures + '/' + name, name.toUtf8());
        ASSERT_TRUE(startup.InitApplication(data, {1280, 1024, false},
                                            QLocale(QLocale::English, QLocale::UnitedKingdom)));
        ASSERT_TRUE(startup.InitSession(pictures));
        ASSERT_TRUE(startup.OpenSession());
        controllers =
            connectSession(window, startup.userData(), startup.session(), prompts, system);
    }

    QTemporaryDir dir;
    QString data = dir.filePath("data/Tessaro");
    QString pictures = dir.filePath("pictures");
    FakePrompts prompts;
    FakeSystem system;
    Startup startup{prompts, system};
    MainWindow window;
    SessionControllers controllers; // owned by the window
};

} // namespace tessaro::test
