#include "gui/startup/splashpictures.h"

#include "gui/shell/programicon.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

// A 14 pixel tile in a 16 pixel step leaves a 2 pixel gap between neighbours.
constexpr int kTile = 14;
constexpr int kTileStep = 16;
// The splash window steps its marks by 12 pixels down and 8 across, so this size leaves gaps of 1
// and 2 pixels; a larger mark would close them.
constexpr QSize kMark(6, 11);
constexpr int kFailureSize = 72;

// Tiles thin out towards the rim, so the mosaic fades into the black.
void paintMosaic(QPainter& painter, const QRect& area) {
    const int columns = area.width() / kTileStep;
    const int rows = area.height() / kTileStep;
    const QPointF centre((columns - 1) / 2.0, (rows - 1) / 2.0);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double dx = (column - centre.x()) / (centre.x() + 1);
            const double dy = (row - centre.y()) / (centre.y() + 1);
            const double rim = std::sqrt(dx * dx + dy * dy);
            const double noise = mosaicTileNoise(column, row);
            if (rim > 0.55 + 0.5 * noise)
                continue;
            QColor colour = mosaicTileColour(double(column + row) / (columns + rows - 2), noise);
            colour.setAlphaF(std::clamp(1.25 - rim, 0.25, 1.0));
            painter.setBrush(colour);
            const QRect tile(area.left() + column * kTileStep, area.top() + row * kTileStep, kTile,
                             kTile);
            painter.drawRoundedRect(tile, 2, 2);
        }
    }
}

void paintName(QPainter& painter, const QRect& area) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(46);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    painter.setFont(font);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(0xff, 0xf3, 0xd6));
    fill.setColorAt(1, QColor(0xf0, 0xa8, 0x3c));
    // drawText colours the letters with the pen and ignores the brush, so the gradient has to go
    // in through a pen.
    painter.setPen(QPen(QBrush(fill), 1));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Tessaro"));
    const int lineTop = area.top() + QFontMetrics(font).height() + 2;
    // The gradient spans the whole area while the line starts 30 pixels in, so its ends are faint
    // but not fully transparent.
    QLinearGradient rule(area.left(), 0, area.right(), 0);
    rule.setColorAt(0, Qt::transparent);
    rule.setColorAt(0.5, QColor(0xf0, 0xa8, 0x3c));
    rule.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(area.left() + 30, lineTop, area.width() - 60, 2), rule);
}

// A picture of a size in pixels of the window, for a screen of the given pixel ratio.
QPixmap canvas(QSize size, qreal ratio, const QColor& ground) {
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(ground);
    return picture;
}

} // namespace

QPixmap splashPicture(QSize size, const QRect& frame, qreal ratio) {
    QPixmap picture = canvas(size, ratio, Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int nameHeight = 70;
    paintMosaic(painter, frame.adjusted(0, 0, 0, -nameHeight));
    paintName(painter,
              QRect(frame.left(), frame.bottom() - nameHeight + 8, frame.width(), nameHeight - 8));
    return picture;
}

QPixmap progressMarkPicture(qreal ratio) {
    QPixmap mark = canvas(kMark, ratio, Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kMark.height());
    fill.setColorAt(0, QColor(0xff, 0xd5, 0x80));
    fill.setColorAt(1, QColor(0xd9, 0x7a, 0x1e));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(kMark)), 1.5, 1.5);
    return mark;
}

QPixmap failurePicture(qreal ratio) {
    QPixmap picture = canvas(QSize(kFailureSize, kFailureSize), ratio, Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(QPointF(), picture.deviceIndependentSize()).adjusted(3, 3, -3, -3);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(0xc6, 0x28, 0x28));
    painter.drawEllipse(disc);
    const double arm = disc.width() * 0.22;
    const QPointF c = disc.center();
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
    return picture;
}

} // namespace tessaro
