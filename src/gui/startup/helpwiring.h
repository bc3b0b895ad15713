#pragma once

namespace tessaro {

class GuideWindow;
class HelpBook;
class MainWindow;
struct SessionControllers;

// Sends every help request of the main window and the windows of its session to the help: F1 over
// a region of the window, the pages of the Help menu, and the Help buttons and F1 of Test and
// Preview, the extension and folder lists, the Exif tags, the selection strings, find and
// replace and the confirmation at the end of a session.
void connectHelp(MainWindow& window, const SessionControllers& controllers, HelpBook& help);
// F1 in the hands-on guide opens the guide's page.
void connectGuideHelp(GuideWindow& guide, HelpBook& help);

} // namespace tessaro
