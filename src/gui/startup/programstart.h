#pragma once

#include "core/startup/startup.h"

#include <QString>

class QScreen;

namespace tessaro {

// The screen facts the start checks need, read from a screen: its size, and whether the space
// left for windows is narrower than the screen (a taskbar at the left or right edge).
Startup::ScreenFacts screenFactsOf(const QScreen* screen);

// The folder argument as the session keeps it: without a trailing separator, except the root.
QString sessionFolderArgument(const QString& argument);

// Runs the program: one copy per user, the splash while the per-user data and the session open,
// the folder chooser when no usable folder was given, every start failure shown once over the
// splash, then the main window's event loop. Returns the exit code.
int runTessaro(const QString& folderArgument);

} // namespace tessaro
