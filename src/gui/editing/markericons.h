#pragma once

#include "core/startup/picturelist.h"

class QPainter;
class QRect;

namespace tessaro {

// The icons of the selection column, numbered as in the main window's image list: the three
// status icons by the length of the mark, and the two drawn while free text is edited.
enum class MarkerIcon {
    None = 0,
    Failed = 1,              // ">"
    Passed = 2,              // ">>"
    Selected = 3,            // ">>i"
    NotSelectedEditing = 16, // an empty box
    SelectedEditing = 17,    // a filled box
};

// The icon of a row's mark. While editing, the boxes tell selected from not selected; while the
// results of a test are corrected, the status icons show once Stage 1 is disabled.
MarkerIcon markerIcon(SelectionMark mark, bool editing, bool correctionMode, bool stage1Enabled);

// Draws the icon centred in the cell.
void drawMarkerIcon(QPainter& painter, const QRect& cell, MarkerIcon icon);

} // namespace tessaro
