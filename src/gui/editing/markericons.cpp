/*
 * Picks and paints the small status icon of a row in two separate steps: one function turns a mark
 * and the current modes into an icon value, the other draws that value inside a cell. The drawing
 * helpers work in a fixed 11 by 11 square centred in the cell, so a larger cell does not enlarge
 * the icon. They may change pen and brush freely, because the painter is saved before the drawing
 * and restored after it.
 */
#include "gui/editing/markericons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace tessaro {
namespace {

constexpr int kIconSize = 11;

const QColor kTickBlue{0x1F, 0x4E, 0x9E};
const QColor kCrossRed{0xD0, 0x10, 0x10};
const QColor kTickGreen{0x1A, 0x9B, 0x2E};
const QColor kBoxBorder{0x60, 0x60, 0x60};

void drawTick(QPainter& painter, const QRectF& box, const QColor& colour) {
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.10, box.top() + box.height() * 0.55);
    tick.lineTo(box.left() + box.width() * 0.40, box.top() + box.height() * 0.85);
    tick.lineTo(box.left() + box.width() * 0.95, box.top() + box.height() * 0.15);
    painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void drawCross(QPainter& painter, const QRectF& box) {
    painter.setPen(QPen(kCrossRed, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF inner = box.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomLeft());
}

void drawBox(QPainter& painter, const QRectF& box, bool filled) {
    painter.setPen(QPen(filled ? kTickBlue : kBoxBorder, 1));
    painter.setBrush(filled ? QBrush(kTickBlue) : QBrush(Qt::white));
    // The half-pixel inset lets the 1-wide pen, centred on the outline from 0.5 to 10.5, cover
    // exactly 0 to 11 and stay inside the square.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace

MarkerIcon markerIcon(SelectionMark mark, bool editing, bool correctionMode, bool stage1Enabled) {
    // A Failed mark fills the box just as Selected does; any other mark gets the empty box.
    if (editing && !correctionMode) {
        const bool selected = mark == SelectionMark::Selected || mark == SelectionMark::Failed;
        return selected ? MarkerIcon::SelectedEditing : MarkerIcon::NotSelectedEditing;
    }
    if (correctionMode && stage1Enabled)
        return MarkerIcon::None;
    // The cast depends on the enum being numbered by text length: a text of two characters gives
    // Passed, an empty one gives None.
    return static_cast<MarkerIcon>(selectionMarkText(mark).size());
}

void drawMarkerIcon(QPainter& painter, const QRect& cell, MarkerIcon icon) {
    if (icon == MarkerIcon::None)
        return;
    QRectF box(0, 0, kIconSize, kIconSize);
    box.moveCenter(QRectF(cell).center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case MarkerIcon::Selected:
        drawTick(painter, box, kTickBlue);
        break;
    case MarkerIcon::Passed:
        drawTick(painter, box, kTickGreen);
        break;
    case MarkerIcon::Failed:
        drawCross(painter, box);
        break;
    case MarkerIcon::NotSelectedEditing:
    case MarkerIcon::SelectedEditing:
        drawBox(painter, box, icon == MarkerIcon::SelectedEditing);
        break;
    case MarkerIcon::None:
        break;
    }
    painter.restore();
}

} // namespace tessaro
