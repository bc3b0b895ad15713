#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tessaro::bench {

// A small camera-like JPEG (64 x 48 pixels) whose Exif data holds only the date taken.
QByteArray jpegTakenAt(const QDateTime& taken);

// Fills folder with count such pictures named IMG_00000.jpg and on, the first taken at first
// and each next one `step` seconds later.
void makeTakenFolder(const QString& folder, int count, const QDateTime& first, int step);

// The same pictures one second apart, made different in size by a comment of their own length,
// except that the first 2 x pairs come in pairs of equal size (their contents still differ), as
// camera pictures of one size class do.
void makeSizedTakenFolder(const QString& folder, int count, const QDateTime& first, int pairs);

} // namespace tessaro::bench
