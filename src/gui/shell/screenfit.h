#pragma once

#include <QSize>

namespace tessaro {

// What the screen allows the main window: the whole screen, the part left by the taskbars, and
// the window's own size with its frame.
struct ScreenRoom {
    QSize screen;
    QSize available;
    QSize window;
    bool maximiseOnWideScreens = false; // the user's choice, kept in the user settings
};

// How the main window starts on a screen.
struct ScreenFit {
    bool shrink = false;   // lower than the design: the compact layout filling the screen
    bool maximise = false; // the window starts maximised
    bool locked = false;   // maximised for good: the window cannot be restored
};

ScreenFit fitToScreen(const ScreenRoom& room);

} // namespace tessaro
