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

// Opens the session of the folder argument: the folder chooser when no folder with pictures was
// given. Gives the folder opened, or an empty text with the message to show in failure (empty
// when the user stopped).
QString openSessionFolder(Startup& startup, const QString& argument, FolderChooser& chooser,
                          QString& failure);

// Runs the program: one copy per user, the splash while the per-user data and the session open,
// the folder chooser when no usable folder was given, every start failure shown once over the
// splash, then the main window's event loop. Returns the exit code.
int runTessaro(const QString& folderArgument);

} // namespace tessaro
