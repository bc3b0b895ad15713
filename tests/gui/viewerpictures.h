#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

// Pictures the viewer tests make: real JPEGs whose top-left quarter is red on blue, with Exif
// fields written through the metadata library.
namespace tessaro::test {

using ExifPairs = QList<std::pair<const char*, const char*>>;

void writeMarkedJpeg(const QString& path, QSize size, const ExifPairs& exif = {});

// The colour at a point given as fractions of the picture's width and height.
QColor colourAt(const QImage& image, double x, double y);

} // namespace tessaro::test
