#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace tessaro {

// A picture that a file carries for showing it, such as the JPEG previews that camera RAW files
// hold beside their sensor data; data is empty when the file holds none or cannot be read.
struct EmbeddedPreview {
    QByteArray data; // an encoded picture (JPEG, or TIFF for uncompressed previews)
    QSize size;      // as the file states it, before any stored orientation is applied
};

// The largest embedded preview of the file. Only the preview is read, never the sensor data.
EmbeddedPreview ReadLargestPreview(const QString& path);

// The small JPEG a picture's Exif data carries for file lists, with the picture's stored
// orientation (0 for none), read in one pass over the metadata; data is empty when there is none.
struct ExifThumbnail {
    QByteArray data;
    int orientation = 0;
};
ExifThumbnail ReadExifThumbnail(const QString& path);

} // namespace tessaro
