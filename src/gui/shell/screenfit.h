#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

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

// The frame the window system draws around the window: the real one once the window is shown
// in one, else the usual title bar and borders.
QMargins frameAllowance(const QWidget& window);

// Gives a window its design size, or less where the free area of its screen, less the frame the
// window system draws around it, is smaller; its layout then shares out what there is.
void resizeWithinScreen(QWidget& window, QSize design);

} // namespace tessaro
