#pragma once

#include "core/startup/folderargument.h"
#include "core/startup/startup.h"

#include <QString>

class QScreen;

namespace tessaro {

// The screen facts the start checks need, read from a screen: its size, and whether the space
// left for windows is narrower than the screen (a taskbar at the left or right edge).
Startup::ScreenFacts screenFactsOf(const QScreen* screen);

class FolderChooser;

// The session a start opened.
struct OpenedSession {
    QString folder; // empty when none was opened
    // A retitle run cut short and finished now moved every picture out of the folder: the
    // session opens on no picture and ends as after a run that does so.
    bool noPictureLeft = false;
};

// Opens the session of the folder argument: the folder chooser when no folder with pictures was
// given. Gives the folder opened, or an empty folder with the message to show in failure (empty
// when the user stopped).
OpenedSession openSessionFolder(Startup& startup, const QString& argument, FolderChooser& chooser,
                                QString& failure);

// Runs the program: one copy per user, the splash while the per-user data and the session open,
// the folder chooser when no usable folder was given, every start failure shown once over the
// splash, then the main window's event loop. Returns the exit code.
int runTessaro(const QString& folderArgument);

} // namespace tessaro
