#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tessaro {

// The moment a picture was taken as its Exif block stores it: DateTimeOriginal and
// SubSecTimeOriginal of the Exif directory, each up to its first NUL. Found by walking only the
// first directory and the Exif directory it points to, without the metadata library.
struct TakenFields {
    enum class Status {
        Found,   // dateTime holds DateTimeOriginal; subSeconds SubSecTimeOriginal, when stored
        Missing, // the Exif directory is whole and holds no DateTimeOriginal (subSeconds as above)
        Unsure,  // the block is laid out in a way only the metadata library reads right
    };
    Status status = Status::Unsure;
    QByteArray dateTime;
    QByteArray subSeconds;
};

// Reads the fields from an Exif block, tiff starting at its TIFF header.
TakenFields ReadTakenFields(QByteArrayView tiff);

} // namespace tessaro
