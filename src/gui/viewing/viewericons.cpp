/*
 * Paints the icons of the picture views in code instead of loading image files. Each public
 * function passes a drawing routine to drawn, which runs it once for each pixel density and
 * collects the results in one QIcon. The routines all work in the same 20 x 20 coordinates, and
 * later shapes cover earlier ones, so the backdrop comes first and the crossing-out last.
 */
#include "gui/viewing/viewericons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace tessaro::ViewerIcons {
namespace {

constexpr int kSide = 20;

// Draws on a 20 x 20 canvas, made at one, two and three times the density.
QIcon drawn(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (int ratio : {1, 2, 3}) {
        // At ratio 3 the pixmap has 60 x 60 pixels. Setting the ratio before the painter starts
        // makes the painter scale, so the coordinates stay 20 x 20.
        QPixmap pixmap(kSide * ratio, kSide * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        // Painting must end before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void crossOut(QPainter& painter) {
    painter.setPen(QPen(QColor(0xD0, 0x10, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3, 3), QPointF(17, 17));
}

// The half-unit inset keeps the border whole: a pen 1 wide centred on 0.5 covers 0 to 1, and on
// 19.5 it covers 19 to 20.
void backdrop(QPainter& painter) {
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
}

} // namespace

QIcon microphone(bool crossedOut) {
    return drawn([crossedOut](QPainter& p) {
        backdrop(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x40, 0x80));
        p.drawRoundedRect(QRectF(7.5, 3, 5, 9), 2.5, 2.5);
        p.setPen(QPen(QColor(0x20, 0x40, 0x80), 1.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 200 to
        // 340 degrees this passes the bottom at y = 5 + 9.5 = 14.5, where the stand begins.
        p.drawArc(QRectF(5, 5, 10, 9.5), 200 * 16, 140 * 16);
        p.drawLine(QPointF(10, 14.5), QPointF(10, 17));
        p.drawLine(QPointF(7, 17), QPointF(13, 17));
        if (crossedOut)
            crossOut(p);
    });
}

QIcon moviePlayer(bool crossedOut) {
    return drawn([crossedOut](QPainter& p) {
        backdrop(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawRect(QRectF(3, 5, 14, 10));
        p.setBrush(Qt::white);
        // Gives five pairs of holes, at x = 4, 7, 10, 13 and 16.
        for (int x = 4; x < 17; x += 3) {
            p.drawRect(QRectF(x, 6, 1.5, 1.5));
            p.drawRect(QRectF(x, 12.5, 1.5, 1.5));
        }
        p.setBrush(QColor(0x30, 0xA0, 0x30));
        p.drawPolygon(QPolygonF({QPointF(8.5, 8), QPointF(12.5, 10), QPointF(8.5, 12)}));
        if (crossedOut)
            crossOut(p);
    });
}

QIcon stop() {
    return drawn([](QPainter& p) {
        backdrop(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC0, 0x20, 0x20));
        p.drawRoundedRect(QRectF(5.5, 5.5, 9, 9), 1.5, 1.5);
    });
}

QIcon location() {
    return drawn([](QPainter& p) {
        QPainterPath pin;
        pin.moveTo(10, 19);
        pin.cubicTo(4, 12, 3.5, 9, 3.5, 7.5);
        // The negative sweep runs clockwise over the top, from (3.5, 7.5), where the first curve
        // ended, to (16.5, 7.5), where the next begins. Its centre (10, 7.5) is also that of the
        // white dot.
        pin.arcTo(QRectF(3.5, 1, 13, 13), 180, -180);
        pin.cubicTo(16.5, 9, 16, 12, 10, 19);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(QColor(0xD0, 0x30, 0x30));
        p.drawPath(pin);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(10, 7.5), 2.6, 2.6);
    });
}

QIcon imageSearch() {
    return drawn([](QPainter& p) {
        backdrop(p);
        p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8.5, 8.5), 4.5, 4.5);
        // The handle starts about 4.95 from the centre, just beyond the radius of 4.5, so the
        // thick strokes join without a gap.
        p.drawLine(QPointF(12, 12), QPointF(16.5, 16.5));
    });
}

} // namespace tessaro::ViewerIcons
