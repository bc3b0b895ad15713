#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

// Pictures whose metadata the tests write themselves.
namespace tessaro::test {

// A valid 1 x 1 grey JPEG without metadata.
QByteArray plainJpeg();

// Exif fields by their library key ("Exif.Photo.FNumber") and value text ("56/10").
using ExifFields = QList<std::pair<const char*, const char*>>;

// Writes a plain JPEG with the given Exif fields to path.
void writeJpegWithExif(const QString& path, const ExifFields& fields);

// Replaces the Exif data of the picture at path (of any kind the library writes) by the fields.
void writeExif(const QString& path, const ExifFields& fields);

// The path's modification time set to the given local time.
void setModified(const QString& path, const QDateTime& when);

} // namespace tessaro::test
