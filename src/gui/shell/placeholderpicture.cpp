/*
 * Paints a widget with a vertical gradient and, in its middle, a pictogram that scales with the
 * widget's smaller dimension. setTheme stores a copy of the theme and asks for a repaint.
 * paintEvent derives each colour and coordinate afresh from that copy and the current size, so a
 * resize needs no bookkeeping.
 */
#include "gui/shell/placeholderpicture.h"

#include <QPainter>
#include <QPainterPath>

namespace tessaro {
namespace {

// The colour that lies the given share of the way from b to a.
QColor blend(const QColor& a, const QColor& b, qreal share) {
    // The two shares add up to 1: with 0.35, a gives 35 percent of each channel and b the other
    // 65. Alpha is not blended; the result is opaque.
    return QColor::fromRgbF(a.redF() * share + b.redF() * (1 - share),
                            a.greenF() * share + b.greenF() * (1 - share),
                            a.blueF() * share + b.blueF() * (1 - share));
}

} // namespace

PlaceholderPicture::PlaceholderPicture(QWidget* parent)
    : QWidget(parent) {}

void PlaceholderPicture::setTheme(const Theme& theme) {
    m_theme = theme;
    update();
}

void PlaceholderPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, ThemeColours::evenRow);
    ground.setColorAt(1, blend(m_theme.fixedCells, ThemeColours::evenRow, 0.35));
    painter.fillRect(rect(), ground);

    // A framed landscape: a sun over two hills, in the theme's frame colour.
    const int side = qMin(width(), height()) / 2;
    // A widget of 400 by 300 gives a side of 150 and a frame of 195 by 150, which fits whichever
    // dimension is smaller.
    const QRectF frame(QPointF(0, 0), QSizeF(side * 1.3, side));
    const QRectF picture = frame.translated(QRectF(rect()).center() - frame.center());
    QColor ink = m_theme.frame;
    ink.setAlpha(90);
    painter.setPen(QPen(ink, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(picture, 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The frame is 10 units wide and about 7.7 high, so the sun and hills keep their places at any
    // size.
    const qreal unit = picture.width() / 10;
    painter.drawEllipse(QPointF(picture.left() + 7 * unit, picture.top() + 2.5 * unit), unit, unit);
    QPainterPath hills;
    hills.moveTo(picture.left() + unit * 0.6, picture.bottom() - unit * 0.6);
    hills.lineTo(picture.left() + 3.5 * unit, picture.top() + 3.2 * unit);
    hills.lineTo(picture.left() + 5.6 * unit, picture.bottom() - 3 * unit);
    hills.lineTo(picture.left() + 7 * unit, picture.top() + 4.6 * unit);
    hills.lineTo(picture.right() - unit * 0.6, picture.bottom() - unit * 0.6);
    hills.closeSubpath();
    painter.drawPath(hills);
}

} // namespace tessaro
