#pragma once

#include <QPoint>

namespace tessaro {

// The part of the main window whose help topic F1 opens.
enum class HelpRegion { None, Stage1, Stage2, Stage3, FinalStage };

// Where the columns of the window lie, relative to its top-left corner.
struct HelpLayout {
    int menuZone = 64;     // at most this far from the top: the menu bar, no help
    int stage2Left = 404;  // the left column reaches up to here
    int stage3Left = 674;  // the middle column reaches up to here
    int finalStageTop = 0; // the final-stage panel in the right column starts here
};

// The help region under a position relative to the window's top-left corner.
HelpRegion helpRegionAt(QPoint position, const HelpLayout& layout);

} // namespace tessaro
