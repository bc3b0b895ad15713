#pragma once

#include "cli/selectionchoice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

// What the command line asks for when it does not open the window.
struct CommandLine {
    enum class Action { Help, Version, Test, Retitle, Undo };
    Action action = Action::Help;
    QString folder; // of --test and --retitle
    QString log;    // of --undo: the log of the run, or its journal
    bool json = false;
    // The choices of pictures in order; nothing: the stored selection of a resumed session, all
    // pictures of a new one.
    std::optional<QList<SelectionChoice>> selection;
    QString error; // why the command line cannot be followed; empty when it can
};

// The arguments ask for a run without the window: one of them is "-h" or starts with "--". The
// window's own toolkit options are written with one dash ("-style", "-platform").
bool commandLineWanted(int argc, const char* const* argv);

// Reads the arguments, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);

// The text of --help: the ways to start, the options and the exit codes.
QString commandLineHelp();

} // namespace tessaro
