#include "core/titles/takenfields.h"

#include <QList>

#include <optional>

namespace tessaro {
namespace {

using Status = TakenFields::Status;

constexpr quint16 kExifPointer = 0x8769;
constexpr quint16 kDateTimeOriginal = 0x9003;
constexpr quint16 kSubSecTimeOriginal = 0x9291;
constexpr quint16 kAscii = 2;
constexpr quint16 kLong = 4;
constexpr quint16 kIfd = 13;
constexpr qsizetype kEntrySize = 12;
// The metadata library leaves a directory of more entries unread.
constexpr quint16 kMaxEntries = 256;

// Numbers of the block in its own byte order, every read checked against its end.
class TiffBytes {
public:
    explicit TiffBytes(QByteArrayView bytes)
        : m_bytes(bytes) {}

    bool readOrder() {
        if (m_bytes.size() < 8)
            return false;
        if (m_bytes.startsWith("II*\0"))
            m_littleEndian = true;
        else if (m_bytes.startsWith("MM\0*"))
            m_littleEndian = false;
        else
            return false;
        return true;
    }

    std::optional<quint32> u16(qint64 at) const { return number(at, 2); }
    std::optional<quint32> u32(qint64 at) const { return number(at, 4); }
    bool holds(qint64 at, qint64 count) const {
        return at >= 0 && count >= 0 && at + count <= m_bytes.size();
    }
    QByteArrayView slice(qint64 at, qint64 count) const { return m_bytes.sliced(at, count); }

private:
    std::optional<quint32> number(qint64 at, int size) const {
        if (!holds(at, size))
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < size; ++i) {
            const quint32 byte = quint8(m_bytes[at + (m_littleEndian ? size - 1 - i : i)]);
            value = value << 8 | byte;
        }
        return value;
    }

    QByteArrayView m_bytes;
    bool m_littleEndian = true;
};

// One entry of a directory, as it is stored.
struct Entry {
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    qint64 valueAt = 0; // where the value field of the entry lies
};

// The entries of the directory at `at`; nothing unless it lies whole within the block.
std::optional<QList<Entry>> directoryAt(const TiffBytes& tiff, quint32 at) {
    const std::optional<quint32> count = tiff.u16(at);
    if (!count || *count > kMaxEntries || !tiff.holds(at + 2, qint64(*count) * kEntrySize))
        return std::nullopt;
    QList<Entry> entries;
    entries.reserve(*count);
    for (quint32 i = 0; i < *count; ++i) {
        const qint64 entry = at + 2 + qint64(i) * kEntrySize;
        entries.append({quint16(*tiff.u16(entry)), quint16(*tiff.u16(entry + 2)),
                        *tiff.u32(entry + 4), entry + 8});
    }
    return entries;
}

// The entries with the tag; more than one is left to the library.
const Entry* onlyEntry(const QList<Entry>& entries, quint16 tag, int& found) {
    const Entry* only = nullptr;
    found = 0;
    for (const Entry& entry : entries) {
        if (entry.tag == tag && found++ == 0)
            only = &entry;
    }
    return only;
}

// An ASCII value up to its first NUL; nothing when it is of another type or lies outside.
std::optional<QByteArray> asciiValue(const TiffBytes& tiff, const Entry& entry) {
    if (entry.type != kAscii)
        return std::nullopt;
    qint64 at = entry.valueAt;
    if (entry.count > 4) {
        const std::optional<quint32> offset = tiff.u32(entry.valueAt);
        if (!offset)
            return std::nullopt;
        at = *offset;
    }
    if (!tiff.holds(at, entry.count))
        return std::nullopt;
    const QByteArrayView value = tiff.slice(at, entry.count);
    const qsizetype end = value.indexOf('\0');
    return (end < 0 ? value : value.first(end)).toByteArray();
}

} // namespace

TakenFields ReadTakenFields(QByteArrayView bytes) {
    TiffBytes tiff(bytes);
    if (!tiff.readOrder())
        return {};
    const std::optional<quint32> first = tiff.u32(4);
    const std::optional<QList<Entry>> image = first ? directoryAt(tiff, *first) : std::nullopt;
    if (!image)
        return {};
    int pointers = 0;
    const Entry* pointer = onlyEntry(*image, kExifPointer, pointers);
    if (pointers != 1 || pointer->count != 1 || (pointer->type != kLong && pointer->type != kIfd))
        return {};
    const quint32 exifAt = *tiff.u32(pointer->valueAt);
    // A directory that points back to the first one is not read twice by the library.
    const std::optional<QList<Entry>> exif =
        exifAt == *first ? std::nullopt : directoryAt(tiff, exifAt);
    if (!exif)
        return {};
    int dates = 0;
    int fractions = 0;
    const Entry* date = onlyEntry(*exif, kDateTimeOriginal, dates);
    const Entry* fraction = onlyEntry(*exif, kSubSecTimeOriginal, fractions);
    if (dates > 1 || fractions > 1)
        return {};
    const std::optional<QByteArray> dateTime = date ? asciiValue(tiff, *date) : QByteArray();
    const std::optional<QByteArray> subSeconds =
        fraction ? asciiValue(tiff, *fraction) : QByteArray();
    if (!dateTime || !subSeconds)
        return {};
    return {.status = date ? Status::Found : Status::Missing,
            .dateTime = *dateTime,
            .subSeconds = *subSeconds};
}

} // namespace tessaro
