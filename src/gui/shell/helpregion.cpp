/*
 * Tests the limits from the top down and then from left to right, so below the menu zone the
 * default layout puts x = 404 in Stage 1 and x = 405 in Stage 2.
 */
#include "gui/shell/helpregion.h"

namespace tessaro {

HelpRegion helpRegionAt(QPoint position, const HelpLayout& layout) {
    if (position.y() <= layout.menuZone)
        return HelpRegion::None;
    if (position.x() <= layout.stage2Left)
        return HelpRegion::Stage1;
    if (position.x() <= layout.stage3Left)
        return HelpRegion::Stage2;
    // The panel's first row, y equal to finalStageTop, already counts as the final stage.
    return position.y() < layout.finalStageTop ? HelpRegion::Stage3 : HelpRegion::FinalStage;
}

} // namespace tessaro
