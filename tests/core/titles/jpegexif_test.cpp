/*
 * Checks the search for the Exif block in JPEG data built byte by byte in memory. segment() makes
 * the pieces, read() passes their sum to ReadJpegExifSegment through a buffer, and one table lists
 * the expected status of each arrangement.
 */
#include "core/titles/jpegexif.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace tessaro;
using Status = JpegExifSegment::Status;

namespace {

QByteArray segment(char marker, const QByteArray& contents) {
    // The length counts its own two bytes and is written high byte first: the 14 bytes of kExif
    // give 00 10.
    const int length = int(contents.size()) + 2;
    return QByteArray("\xff") + marker + char(length >> 8) + char(length & 0xff) + contents;
}

const QByteArray kSoi("\xff\xd8", 2);
const QByteArray kSos = segment('\xda', QByteArray(10, '\1'));
const QByteArray kTiff("II*\0tiff", 8);
// Uses kTiff, so it must stay defined after it.
const QByteArray kExif = QByteArray("Exif\0\0", 6) + kTiff;

JpegExifSegment read(const QByteArray& bytes) {
    // QBuffer works on a byte array it does not own, so this copy is declared first and outlives
    // it.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadJpegExifSegment(buffer);
}

struct SegmentCase {
    const char* name;
    QByteArray bytes;
    Status status;
};

} // namespace

TEST(JpegExifSegment, FindsTheExifBlockAmongTheSegments) {
    // Missing requires reaching the scan or the end marker; data that stops earlier is Damaged.
    // The bytes ff ff ff d0 are two fill bytes and a marker without a length. Cut to 10 bytes, the
    // Exif segment still announces 16 after its marker.
    const SegmentCase cases[] = {
        {"first segment", kSoi + segment('\xe1', kExif) + kSos, Status::Found},
        {"after JFIF and XMP",
         kSoi + segment('\xe0', "JFIF") + segment('\xe1', "http://ns") + segment('\xe1', kExif),
         Status::Found},
        {"after fill bytes and a restart marker",
         kSoi + QByteArray("\xff\xff\xff\xd0", 4) + segment('\xe1', kExif), Status::Found},
        {"none before the scan", kSoi + segment('\xe0', "JFIF") + kSos + segment('\xe1', kExif),
         Status::Missing},
        {"none before the end", kSoi + QByteArray("\xff\xd9", 2), Status::Missing},
        {"not a JPEG", QByteArray("\x89PNG\r\n"), Status::NotJpeg},
        {"empty", QByteArray(), Status::NotJpeg},
        {"ends without a scan", kSoi + segment('\xe0', "JFIF"), Status::Damaged},
        {"segment longer than the file", kSoi + segment('\xe1', kExif).left(10), Status::Damaged},
        {"skipped segment longer than the file", kSoi + segment('\xe0', "JFIF").left(6),
         Status::Damaged},
        {"length below two", kSoi + QByteArray("\xff\xe1\x00\x01", 4), Status::Damaged},
    };
    for (const SegmentCase& c : cases) {
        const JpegExifSegment found = read(c.bytes);
        EXPECT_EQ(found.status, c.status) << c.name;
        // The result starts after "Exif\0\0" and stays empty for every status but Found.
        EXPECT_EQ(found.tiff, c.status == Status::Found ? kTiff : QByteArray()) << c.name;
    }
}
