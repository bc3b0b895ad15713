#include "gui/shell/screenfit.h"

namespace tessaro {
namespace {

constexpr int kDesignScreenWidth = 1024;
constexpr int kDesignScreenHeight = 768;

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

} // namespace tessaro
