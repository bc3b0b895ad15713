#pragma once

#include "gui/shell/aboutwindow.h"

namespace tessaro {

class HelpBook;
class MainWindow;
class UserPrompts;
class UserSettings;
class ViewingSettings;

// Opens the user's options and About from the main menu: File > "&Program Options" on the
// Program page, Dictionary > "Dictio&nary Options" on the Dictionary page (their Help opens the
// options' page of the help), Help > "&About" with a link to the help's contents, opened through
// opener. A confirmed change of language closes the window for the restart.
void connectOptions(MainWindow& window, UserSettings& settings, ViewingSettings& viewing,
                    UserPrompts& prompts, HelpBook& help, AboutWindow::Opener opener);

} // namespace tessaro
