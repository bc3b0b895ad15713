#pragma once

#include "core/platform/systemfacts.h"
#include "core/startup/startup.h"
#include "gui/shell/dialogprompts.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionwiring.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace tessaro::bench {

// The main window over a folder of pictures as the program opens it, the windows wired as the
// program wires them and the thumbnail option on; data is the folder of the user's data.
struct ViewerWindow {
    ViewerWindow(const QString& pictures, const QString& data);
    ViewerController& viewers() { return *controllers.viewers; }
    // Waits until the thumbnail shows the picture of that name; false after 10 s.
    bool waitShown(const QString& name);

    LocalSystem system;
    MainWindow window;
    DialogPrompts prompts;
    Startup startup;
    std::unique_ptr<Dictionaries> dictionaries;
    SessionControllers controllers;
    bool opened = false;
};

// Turns between the first two rows of the window, one turn per iteration: show shows the row
// and gives the error of a failed turn, or null; reports the peak memory.
void alternateRows(benchmark::State& state, ViewerWindow& window,
                   const std::function<const char*(int row)>& show);

// From a row change to its picture shown in the thumbnail, the 100 ms pause after movement
// included: the window over pictures (whose first two rows are names) changes between those two
// rows, one change per iteration, and reports the peak memory.
void RowToThumbnail(benchmark::State& state, const QString& pictures, const QString& data,
                    const QStringList& names);

} // namespace tessaro::bench
