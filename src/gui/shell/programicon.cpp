#include "gui/shell/programicon.h"

#include <QPainter>

#include <algorithm>

namespace tessaro {

double mosaicTileNoise(int column, int row) {
    quint32 h = quint32(column) * 73856093u ^ quint32(row) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 1000) / 999.0;
}

QColor mosaicTileColour(double along, double noise) {
    return QColor::fromHsv(int(185 - 165 * along), 190, int(165 + 90 * noise));
}

QImage programIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QRectF ground(0, 0, size, size);
    painter.drawRoundedRect(ground, size * 0.18, size * 0.18);
    // Small sizes keep fewer, larger tiles, so each stays a tile.
    const int tiles = size < 32 ? 3 : 4;
    const double margin = size * 0.12;
    const double step = (size - 2 * margin) / tiles;
    const double gap = std::max(1.0, step * 0.14);
    for (int row = 0; row < tiles; ++row) {
        for (int column = 0; column < tiles; ++column) {
            painter.setBrush(mosaicTileColour(double(column + row) / (2 * tiles - 2),
                                              mosaicTileNoise(column + 3, row + 2)));
            const QRectF tile(margin + column * step + gap / 2, margin + row * step + gap / 2,
                              step - gap, step - gap);
            painter.drawRoundedRect(tile, step * 0.12, step * 0.12);
        }
    }
    return icon;
}

QIcon programWindowIcon() {
    QIcon drawn;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        drawn.addPixmap(QPixmap::fromImage(programIcon(size)));
    return QIcon::fromTheme(QStringLiteral("tessaro"), drawn);
}

} // namespace tessaro
