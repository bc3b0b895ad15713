#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tessaro {

// Where the main window's controls are on the screen, as far as the guide window is placed by
// them: the window's frame, the left edge of the date/time panel and the tops of the panels.
struct GuideAnchors {
    QRect mainWindow;
    int dateTimeLeft = 0;
    int dateTimeTop = 0;
    int freeTextTop = 0; // the free-text edit panel
    int stage2HeaderTop = 0;
    int numberingTop = 0;
    QPoint stage3HeaderTopLeft;

    // The anchors of the main window's controls as they are shown now; a control that is not
    // there counts as the window's top-left corner.
    static GuideAnchors of(const QWidget& mainWindow);
};

// The top-left corner of a guide window of the given size for a topic's placement code ("1"
// centred over the main window, "2" beside the free-text box, "3" under the Stage 2 header,
// "4" beside the numbering element, "5" beside the date/time element, "6" over Stage 3, "F"
// beside the final stage; any other code keeps the current position), moved up so that its
// bottom stays on the screen.
QPoint guidePosition(const QString& code, QSize guide, QPoint current, const GuideAnchors& anchors,
                     const QRect& screen);

} // namespace tessaro
