/*
 * Writes JPEG test pictures with a known colour pattern and optional Exif fields, and reads a
 * colour at a relative position.
 */
#include "viewerpictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>

namespace tessaro::test {

void writeMarkedJpeg(const QString& path, QSize size, const ExifPairs& exif) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The unnamed painter ends with this statement, so it has let go of the image before the save.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::red);
    ASSERT_TRUE(image.save(path, "JPEG", 90));
    if (exif.isEmpty())
        return;
    auto file = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    file->readMetadata();
    Exiv2::ExifData data;
    for (const auto& [key, value] : exif)
        data[key] = std::string(value);
    file->setExifData(data);
    file->writeMetadata();
}

QColor colourAt(const QImage& image, double x, double y) {
    // Scaling by width - 1 keeps 1.0 inside the picture: at width 400 it gives 399.
    return image.pixelColor(int(x * (image.width() - 1)), int(y * (image.height() - 1)));
}

} // namespace tessaro::test
