#include "takenjpegs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace tessaro::bench {
namespace {

QByteArray smallJpeg() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

void putLE16(QByteArray& bytes, quint16 value) {
    bytes.append(char(value & 0xff)).append(char(value >> 8));
}

void putLE32(QByteArray& bytes, quint32 value) {
    putLE16(bytes, quint16(value & 0xffff));
    putLE16(bytes, quint16(value >> 16));
}

void putEntry(QByteArray& bytes, quint16 tag, quint16 type, quint32 count, quint32 value) {
    putLE16(bytes, tag);
    putLE16(bytes, type);
    putLE32(bytes, count);
    putLE32(bytes, value);
}

// An Exif APP1 segment: IFD0 points to the Exif IFD, which holds DateTimeOriginal.
QByteArray exifSegment(const QDateTime& taken) {
    constexpr quint16 kLong = 4, kAscii = 2;
    // Offsets count from the start of the TIFF header. The header takes 8 bytes and a directory
    // with one entry 2 + 12 + 4 = 18, so the Exif IFD starts at 26 and the date at 44. Adding an
    // entry shifts both.
    constexpr quint32 kExifIfd = 8 + 18, kDate = kExifIfd + 18;
    QByteArray tiff("II*\0", 4);
    putLE32(tiff, 8);
    putLE16(tiff, 1);
    putEntry(tiff, 0x8769, kLong, 1, kExifIfd);
    putLE32(tiff, 0);
    putLE16(tiff, 1);
    putEntry(tiff, 0x9003, kAscii, 20, kDate);
    putLE32(tiff, 0);
    tiff.append(taken.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1()).append('\0');

    const QByteArray contents = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    // The length is big-endian and includes its own two bytes but not the marker: 6 + 44 + 20
    // bytes of contents give 72.
    segment.append(char((contents.size() + 2) >> 8)).append(char((contents.size() + 2) & 0xff));
    return segment + contents;
}

// A JPEG comment segment of `length` bytes of text.
QByteArray commentSegment(int length) {
    QByteArray segment("\xff\xfe", 2);
    segment.append(char((length + 2) >> 8)).append(char((length + 2) & 0xff));
    return segment + QByteArray(length, 'x');
}

void writeFile(const QDir& dir, int i, const QByteArray& bytes) {
    QFile file(dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

} // namespace

QByteArray jpegTakenAt(const QDateTime& taken) {
    static const QByteArray jpeg = smallJpeg();
    // The first two bytes are the start-of-image marker, which must stay in front of the Exif
    // segment.
    return jpeg.left(2) + exifSegment(taken) + jpeg.mid(2);
}

void makeTakenFolder(const QString& folder, int count, const QDateTime& first, int step) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (int i = 0; i < count; ++i)
        writeFile(dir, i, jpegTakenAt(first.addSecs(qint64(step) * i)));
}

void makeSizedTakenFolder(const QString& folder, int count, const QDateTime& first, int pairs) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (int i = 0; i < count; ++i) {
        const int length = i < 2 * pairs ? i / 2 : i - pairs;
        const QByteArray jpeg = jpegTakenAt(first.addSecs(i));
        writeFile(dir, i, jpeg.left(2) + commentSegment(length) + jpeg.mid(2));
    }
}

} // namespace tessaro::bench
