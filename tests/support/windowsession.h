#pragma once

#include "core/dictionary/userdictionaries.h"
#include "core/startup/startup.h"
#include "gui/editing/stage1controller.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionwiring.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/sessionstart.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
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
        ASSERT_TRUE(QDir().mkpath(pictures));
        for (const QString& name : names)
            writeBytes(pictures + '/' + name, name.toUtf8());
        openFolder();
    }
    // Opens the picture folder as it is.
    void openFolder() {
        startSession(startup, data, pictures);
        if (::testing::Test::HasFatalFailure())
            return;
        dictionaries = LoadSessionDictionaries(startup.userData().files(),
                                               startup.session().workFiles(), prompts);
        controllers = connectSession(window, startup.userData(), startup.session(), *dictionaries,
                                     prompts, system);
        // The window counts as shown: confirmed texts are learned whole.
        dictionaries->setMainWindowShown(true);
    }

    // Selects every picture and shows the window, active, at a size that fits all its parts.
    void selectAllAndShow() {
        controllers.stage1->selection().BulkSelect(BulkSelection::All, false);
        window.resize(1280, 1000);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QTemporaryDir dir;
    QString data = dir.filePath("data/Tessaro");
    QString pictures = dir.filePath("pictures");
    FakePrompts prompts;
    FakeSystem system;
    Startup startup{prompts, system};
    std::unique_ptr<Dictionaries> dictionaries;
    MainWindow window;
    SessionControllers controllers; // owned by the window
};

} // namespace tessaro::test
