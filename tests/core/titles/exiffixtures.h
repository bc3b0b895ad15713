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

// Exif value types, as a TIFF directory names them.
inline constexpr quint16 kAscii = 2;
inline constexpr quint16 kLong = 4;
inline constexpr quint16 kUndefined = 7;

struct TagSpec {
    quint16 tag;
    quint16 type;
    QByteArray value;   // its count is the value's size, except for pointers
    qint64 offset = -1; // where the value is said to lie; -1: where the block puts it
};

// A TIFF block in either byte order: the first directory at 8, its entries, then the Exif
// directory, then the values that do not fit an entry. A pointer entry (type LONG, empty value)
// gets the offset of the Exif directory, or the one it names.
class TiffBlock {
public:
    explicit TiffBlock(bool littleEndian)
        : m_little(littleEndian) {}

    QByteArray build(const QList<TagSpec>& image, const QList<TagSpec>& exif) const {
        const qint64 imageSize = 2 + 12 * image.size() + 4;
        const qint64 exifAt = 8 + imageSize;
        const qint64 dataAt = exifAt + 2 + 12 * exif.size() + 4;
        QByteArray block = m_little ? QByteArray("II*\0", 4) : QByteArray("MM\0*", 4);
        QByteArray data;
        block += number(8, 4);
        directory(block, data, image, exifAt, dataAt);
        directory(block, data, exif, exifAt, dataAt);
        return block + data;
    }

private:
    QByteArray number(quint32 value, int size) const {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[m_little ? i : size - 1 - i] = char(value >> (8 * i) & 0xff);
        return bytes;
    }

    void directory(QByteArray& block, QByteArray& data, const QList<TagSpec>& tags, qint64 exifAt,
                   qint64 dataAt) const {
        block += number(quint32(tags.size()), 2);
        for (const TagSpec& tag : tags) {
            block += number(tag.tag, 2) + number(tag.type, 2);
            if (tag.type == kLong && tag.value.isEmpty()) {
                block += number(1, 4) + number(quint32(tag.offset >= 0 ? tag.offset : exifAt), 4);
                continue;
            }
            block += number(quint32(tag.value.size()), 4);
            if (tag.value.size() <= 4) {
                block += tag.value + QByteArray(4 - tag.value.size(), '\0');
                continue;
            }
            block += number(quint32(tag.offset >= 0 ? tag.offset : dataAt + data.size()), 4);
            data += tag.value;
        }
        block += number(0, 4);
    }

    bool m_little;
};

// A JPEG whose Exif segment holds the TIFF block, right after the start of the image.
QByteArray jpegWithExifBlock(const QByteArray& tiff);

// The path's modification time set to the given local time.
void setModified(const QString& path, const QDateTime& when);

} // namespace tessaro::test
