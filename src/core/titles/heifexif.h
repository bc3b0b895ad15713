#pragma once

#include <QByteArray>
#include <QIODevice>

namespace tessaro {

// The Exif item of a HEIF or AVIF file, found through the file's item tables (the 'meta' box
// and the boxes it holds) so that nothing of the picture data is read.
struct HeifExifItem {
    enum class Status {
        NotHeif, // the file does not start like a HEIF or AVIF file
        Found,   // tiff holds the Exif block from its TIFF header on
        Missing, // a HEIF file without an Exif item
        Damaged, // the item tables end early or make no sense
    };
    Status status = Status::NotHeif;
    QByteArray tiff;
};

// Reads from the start of the device, which must allow seeking.
HeifExifItem ReadHeifExifItem(QIODevice& device);

} // namespace tessaro
