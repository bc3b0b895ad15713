#include "gui/shell/screenfit.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tessaro {
namespace {

constexpr int kDesignScreenWidth = 1024;
constexpr int kDesignScreenHeight = 768;
constexpr int kFrameBorder = 4; // a window frame's border on each side, beside the title bar

} // namespace

ScreenFit fitToScreen(const ScreenRoom& room) {
    ScreenFit fit;
    fit.shrink = room.screen.height() < kDesignScreenHeight;
    fit.locked =
        room.screen.width() == kDesignScreenWidth && room.screen.height() <= kDesignScreenHeight;
    // The compact layout fills the screen by itself; otherwise a window that does not fit
    // between the taskbars is maximised.
    const bool fits = fit.shrink || (room.window.width() <= room.available.width() &&
                                     room.window.height() <= room.available.height());
    const bool wide = room.screen.width() > kDesignScreenWidth && room.maximiseOnWideScreens;
    fit.maximise = fit.locked || wide || !fits;
    return fit;
}

QMargins frameAllowance(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    if (window.isVisible() && frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(),
                frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {kFrameBorder, titleBar + kFrameBorder, kFrameBorder, kFrameBorder};
}

void resizeWithinScreen(QWidget& window, QSize design) {
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(design);
        return;
    }
    const QRect room = screen->availableGeometry().marginsRemoved(frameAllowance(window));
    window.resize(design.boundedTo(room.size()));
}

} // namespace tessaro
