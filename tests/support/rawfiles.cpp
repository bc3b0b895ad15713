#include "support/rawfiles.h"

#include <QList>
#include <QtEndian>

#include <algorithm>

namespace tessaro::test {
namespace {

enum Type : quint16 { kByte = 1, kAscii = 2, kShort = 3, kLong = 4 };

struct Entry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value; // little-endian, unpadded
};

QByteArray le32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

Entry shortEntry(quint16 tag, quint16 value) {
    return {tag, kShort, 1, le16(value)};
}

Entry longEntry(quint16 tag, quint32 value) {
    return {tag, kLong, 1, le32(value)};
}

Entry textEntry(quint16 tag, const char* text) {
    const QByteArray value = QByteArray(text) + '\0';
    return {tag, kAscii, quint32(value.size()), value};
}

// A TIFF file built from its end: blobs first, then each directory after those it points to.
class TiffWriter {
public:
    TiffWriter()
        : m_bytes("II*\0\0\0\0\0", 8) {}

    quint32 append(const QByteArray& blob) {
        if (m_bytes.size() % 2)
            m_bytes.append('\0');
        const quint32 at = quint32(m_bytes.size());
        m_bytes.append(blob);
        return at;
    }

    quint32 appendDirectory(QList<Entry> entries, quint32 next = 0) {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        QByteArray directory = le16(quint16(entries.size()));
        for (const Entry& entry : entries) {
            QByteArray value = entry.value;
            if (value.size() > 4)
                value = le32(append(value));
            value.append(QByteArray(4 - value.size(), '\0'));
            directory += le16(entry.tag) + le16(entry.type) + le32(entry.count) + value;
        }
        return append(directory + le32(next));
    }

    QByteArray finish(quint32 firstDirectory) {
        qToLittleEndian(firstDirectory, m_bytes.data() + 4);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

QList<Entry> jpegAt(TiffWriter& tiff, const QByteArray& jpeg, quint32 subfileType) {
    return {longEntry(0x00FE, subfileType), shortEntry(0x0103, 6),
            longEntry(0x0201, tiff.append(jpeg)), longEntry(0x0202, quint32(jpeg.size()))};
}

} // namespace

QByteArray rawFile(const RawPicture& picture) {
    TiffWriter tiff;
    constexpr int kWidth = 8;
    const int height = picture.sensorRows;
    const quint32 sensor = tiff.append(QByteArray(kWidth * height, '\x40'));
    QList<Entry> main = {
        longEntry(0x00FE, 0),
        longEntry(0x0100, kWidth),
        longEntry(0x0101, height),
        shortEntry(0x0102, 8),
        shortEntry(0x0103, 1),
        shortEntry(0x0106, 1),
        textEntry(0x010F, "Maker"),
        textEntry(0x0110, picture.model),
        longEntry(0x0111, sensor),
        shortEntry(0x0115, 1),
        longEntry(0x0116, height),
        longEntry(0x0117, kWidth * height),
        {0xC612, kByte, 4, QByteArray("\x01\x04\x00\x00", 4)}, // DNGVersion 1.4
    };
    if (picture.orientation)
        main.append(shortEntry(0x0112, quint16(picture.orientation)));
    if (picture.dateTaken)
        main.append(
            longEntry(0x8769, tiff.appendDirectory({textEntry(0x9003, picture.dateTaken)})));
    if (!picture.preview.isEmpty())
        main.append(longEntry(0x014A, tiff.appendDirectory(jpegAt(tiff, picture.preview, 1))));
    const quint32 second =
        picture.thumbnail.isEmpty() ? 0 : tiff.appendDirectory(jpegAt(tiff, picture.thumbnail, 1));
    return tiff.finish(tiff.appendDirectory(main, second));
}

} // namespace tessaro::test
