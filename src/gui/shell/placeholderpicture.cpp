#include "gui/shell/placeholderpicture.h"

#include "gui/shell/contrast.h"

#include <QPainter>
#include <QPainterPath>

namespace tessaro {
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
    const QColor& light = m_theme.surfaces.evenRow;
    ground.setColorAt(0, light);
    ground.setColorAt(1, blend(m_theme.fixedCells, light, 0.35));
    painter.fillRect(rect(), ground);

    // A framed landscape: a sun over two hills, in the theme's frame colour.
    const int side = qMin(width(), height()) / 2;
    const QRectF frame(QPointF(0, 0), QSizeF(side * 1.3, side));
    const QRectF picture = frame.translated(QRectF(rect()).center() - frame.center());
    QColor ink = m_theme.frame;
    ink.setAlpha(90);
    painter.setPen(QPen(ink, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(picture, 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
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
