#pragma once

#include "gui/shell/aboutwindow.h"

#include <QString>

namespace tessaro {

class MainWindow;
class UserPrompts;
class UserSettings;

// Opens the user's options and About from the main menu: File > "&Program Options" on the
// Program page, Dictionary > "Dictio&nary Options" on the Dictionary page, Help > "&About" with
// a link to the help in helpFolder, opened through opener. A confirmed change of language closes
// the window for the restart.
void connectOptions(MainWindow& window, UserSettings& settings, UserPrompts& prompts,
                    const QString& helpFolder, AboutWindow::Opener opener);

// Opens a page in the desktop's default program for it.
void openInDesktop(const QUrl& page);

} // namespace tessaro
