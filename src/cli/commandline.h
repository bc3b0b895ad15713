#pragma once

#include "cli/selectionchoice.h"
#include "cli/settingoptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

// What the arguments ask for: the window, or a command that runs without one.
struct CommandLine {
    enum class Action { Window, Help, Version, Test, Retitle, Finish, Undo };
    Action action = Action::Window;
    QString folder; // of the window (empty: it asks for one), of --test, --retitle and --finish
    QString log;    // of --undo: the log of the run, or its journal
    bool json = false;
    // The choices of pictures in order; nothing: the stored selection of a resumed session, all
    // pictures of a new one.
    std::optional<QList<SelectionChoice>> selection;
    // The settings of --test and --retitle that differ from the session's, for this run.
    QList<SettingChoice> settings;
    QString freeTextFile;           // the descriptions file of --free-text
    bool freeTextFromTitle = false; // --free-text-from-title
    std::optional<QString> subject; // --subject for the chosen pictures
    bool save = false;              // --save: the run's settings become the session's
    bool quiet = false;             // only errors on standard error, no progress line
    // The window toolkit's own options with their values ("-style", "fusion"), for the window.
    QStringList toolkitOptions;
    QString error; // why the command line cannot be followed; empty when it can
};

// Reads the arguments, the program's name first, as GNU programs do: "--" ends the options, an
// argument that starts with "-" and is no option is an error, never a folder. The options of
// the window toolkit are written with one dash, as its documentation lists them. Needs no
// QCoreApplication, so a wrong command line is told without a display.
CommandLine parseCommandLine(const QStringList& arguments);

// The arguments of main as text.
QStringList argumentList(int argc, const char* const* argv);

// The name of every option of the program without its dashes, the first name of each ("h" for
// -h and --help).
QStringList commandLineOptionNames();

// The text of --help: the ways to start, the options and the exit codes.
QString commandLineHelp();

} // namespace tessaro
