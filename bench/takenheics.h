#pragma once

#include <QDateTime>
#include <QString>

namespace tessaro::bench {

// Fills folder with count small phone-like HEIC files (128 x 96 pixels, turned by the file, the
// Exif item holding the date taken) named IMG_00000.HEIC and on, the first taken at first and
// each next one `step` seconds later.
void makeTakenHeicFolder(const QString& folder, int count, const QDateTime& first, int step);

} // namespace tessaro::bench
