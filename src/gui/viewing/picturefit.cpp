#include "gui/viewing/picturefit.h"

#include <algorithm>

namespace tessaro {

QRect fittedRect(QSize picture, const QRect& box) {
    if (picture.isEmpty() || box.isEmpty())
        return {};
    // The tighter side decides: 400 x 200 in a 100 x 100 box gives min(0.5, 0.25), so the picture
    // becomes 100 x 50 and starts 25 below the top.
    const double scale =
        std::min(double(box.height()) / picture.height(), double(box.width()) / picture.width());
    // A very narrow picture could round down to 0 on one side; one pixel keeps it drawable.
    const QSize size(std::max(1, int(picture.width() * scale)),
                     std::max(1, int(picture.height() * scale)));
    return QRect(box.x() + (box.width() - size.width()) / 2,
                 box.y() + (box.height() - size.height()) / 2, size.width(), size.height());
}

QSize shrunkInto(QSize full, QSize bound) {
    if (bound.isEmpty() || (full.width() <= bound.width() && full.height() <= bound.height()))
        return full;
    return full.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QRect pictureWindowPlace(int numberingLeft, const QRect& mainFrame, QSize size,
                         const QRect& available, const QMargins& frame) {
    constexpr int kBesideNumbering = 5;
    const QRect room = available.marginsRemoved(frame);
    const int left = numberingLeft + kBesideNumbering;
    const int width = std::clamp(room.right() + 1 - left, size.width() / 2, size.width());
    const int height = std::min(size.height(), room.height());
    QRect place(QPoint(left, mainFrame.top() + (mainFrame.height() - height) / 2),
                QSize(width, height));
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveLeft(std::max(place.left(), room.left()));
    place.moveTop(std::max(place.top(), room.top()));
    return place;
}

QSize metafileSize(QSize units) {
    constexpr qint64 kWide = 2560;
    constexpr qint64 kHigh = 2048;
    if (units.isEmpty())
        return {};
    const qint64 width = units.width();
    const qint64 height = units.height();
    // 4000 x 1000 units become 2560 x 640, and a square takes the second branch to 2048 x 2048.
    // The products are 64-bit so that large units do not overflow.
    const QSize shown = width > height ? QSize(int(kWide), int(height * kWide / width))
                                       : QSize(int(width * kHigh / height), int(kHigh));
    return shown.expandedTo(QSize(1, 1));
}

QString SizeLblPicture(const QString& name, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    QString cut = name;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > width)
        cut.chop(1);
    // A cut of three characters or fewer leaves just the dots.
    return cut.left(std::max<qsizetype>(0, cut.size() - 3)) + QStringLiteral("...");
}

} // namespace tessaro
