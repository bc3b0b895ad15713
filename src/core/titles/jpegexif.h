#pragma once

#include <QByteArray>
#include <QIODevice>

namespace tessaro {

// The Exif block of a JPEG file, found by walking its segments up to the start of the image
// data, so that nothing else of the file is read.
struct JpegExifSegment {
    enum class Status {
        NotJpeg, // the file does not start like a JPEG
        Found,   // tiff holds the Exif block from its TIFF header on
        Missing, // a JPEG without an Exif block
        Damaged, // the segments end early or make no sense
    };
    Status status = Status::NotJpeg;
    QByteArray tiff;
};

// Reads from the device's current position, which should be the start of the file.
JpegExifSegment ReadJpegExifSegment(QIODevice& device);

} // namespace tessaro
