/*
 * Shows its text underlined under a hand cursor and emits clicked when the left button is released
 * inside its bounds; a release outside does nothing.
 */
#include "gui/editing/clickablelabel.h"

#include <QMouseEvent>

namespace tessaro {

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace tessaro
