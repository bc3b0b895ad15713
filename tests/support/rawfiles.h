#pragma once

#include <QByteArray>

// Camera RAW files made by the tests: a little-endian TIFF laid out as a DNG, with a few sensor
// bytes, the camera's tags, and JPEG previews where cameras keep them.
namespace tessaro::test {

struct RawPicture {
    QByteArray preview;   // JPEG in the first sub-image, as the large preview; none when empty
    QByteArray thumbnail; // JPEG in the second directory, as the small thumbnail; none when empty
    int orientation = 0;  // the Exif orientation; none when 0
    const char* dateTaken = nullptr; // "yyyy:mm:dd hh:mm:ss"; none when null
    const char* model = "Cam 24";
    int sensorRows = 8; // rows of 8 bytes of sensor data, for files of a camera's size
};

QByteArray rawFile(const RawPicture& picture);

} // namespace tessaro::test
