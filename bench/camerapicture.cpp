#include "camerapicture.h"

#include <QRandomGenerator>

namespace tessaro::bench {

QImage cameraLike(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int(random.bounded(24));
            line[x] = qRgb((x * 255 / size.width() + noise) & 0xFF,
                           (y * 255 / size.height() + noise) & 0xFF, (x + y + noise) & 0xFF);
        }
    }
    return image;
}

} // namespace tessaro::bench
