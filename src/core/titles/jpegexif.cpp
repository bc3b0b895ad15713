#include "core/titles/jpegexif.h"

#include <QByteArrayView>

namespace tessaro {
namespace {

using Status = JpegExifSegment::Status;

constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kApp1 = 0xE1;
constexpr QByteArrayView kExifHeader("Exif\0\0", 6);

// Markers that stand alone, without a length: TEM and RST0 to RST7.
bool isStandalone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The next marker code after skipping any bytes up to the 0xFF that starts it and any fill
// bytes; -1 at the end of the file.
int nextMarker(QIODevice& device) {
    char byte = 0;
    do {
        if (!device.getChar(&byte))
            return -1;
    } while (static_cast<unsigned char>(byte) != kMarkerStart);
    do {
        if (!device.getChar(&byte))
            return -1;
    } while (static_cast<unsigned char>(byte) == kMarkerStart);
    return static_cast<unsigned char>(byte);
}

// The length of a segment's contents (after its two length bytes), or -1.
int contentLength(QIODevice& device) {
    const QByteArray bytes = device.read(2);
    if (bytes.size() != 2)
        return -1;
    const int length =
        (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
    return length >= 2 ? length - 2 : -1;
}

bool skip(QIODevice& device, int count) {
    if (device.isSequential())
        return device.skip(count) == count;
    const qint64 to = device.pos() + count;
    return to <= device.size() && device.seek(to);
}

} // namespace

JpegExifSegment ReadJpegExifSegment(QIODevice& device) {
    const QByteArray start = device.read(2);
    if (start.size() != 2 || static_cast<unsigned char>(start[0]) != kMarkerStart ||
        static_cast<unsigned char>(start[1]) != kStartOfImage)
        return {Status::NotJpeg, {}};
    for (;;) {
        const int marker = nextMarker(device);
        if (marker < 0)
            return {Status::Damaged, {}};
        if (marker == kStartOfScan || marker == kEndOfImage)
            return {Status::Missing, {}};
        if (isStandalone(marker))
            continue;
        const int length = contentLength(device);
        if (length < 0)
            return {Status::Damaged, {}};
        if (marker != kApp1) {
            if (!skip(device, length))
                return {Status::Damaged, {}};
            continue;
        }
        const QByteArray contents = device.read(length);
        if (contents.size() != length)
            return {Status::Damaged, {}};
        if (contents.startsWith(kExifHeader))
            return {Status::Found, contents.sliced(kExifHeader.size())};
    }
}

} // namespace tessaro
