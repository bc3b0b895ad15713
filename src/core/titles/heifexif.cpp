#include "core/titles/heifexif.h"

#include <QByteArrayView>

#include <optional>

namespace tessaro {
namespace {

using Status = HeifExifItem::Status;

// The largest item tables and Exif block read; anything larger is taken for damage.
constexpr qint64 kMaxMetaBytes = 4 << 20;
constexpr qint64 kMaxExifBytes = 1 << 20;

// The brands of still-picture HEIF and AVIF files.
constexpr QByteArrayView kBrands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx",
                                      "mif1", "msf1", "mif2", "avif", "avis"};

// Big-endian numbers read from a run of bytes; a read past its end sets failed and gives 0.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes) {}

    quint64 number(int size) {
        if (size < 0 || size > 8 || m_at + size > m_bytes.size()) {
            m_failed = true;
            m_at = m_bytes.size();
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | quint8(m_bytes[m_at++]);
        return value;
    }
    QByteArrayView take(qint64 size) {
        if (size < 0 || m_at + size > m_bytes.size()) {
            m_failed = true;
            m_at = m_bytes.size();
            return {};
        }
        const QByteArrayView part = m_bytes.sliced(m_at, size);
        m_at += size;
        return part;
    }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    bool failed() const { return m_failed; }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_failed = false;
};

struct Box {
    QByteArrayView type;
    QByteArrayView contents;
};

// The next box of the run, or nothing at its end or when the box does not fit.
std::optional<Box> nextBox(Reader& reader) {
    if (reader.atEnd())
        return std::nullopt;
    quint64 size = reader.number(4);
    const QByteArrayView type = reader.take(4);
    qint64 header = 8;
    if (size == 1) {
        size = reader.number(8);
        header = 16;
    }
    if (reader.failed() || size < quint64(header) || size > quint64(kMaxMetaBytes))
        return std::nullopt;
    const QByteArrayView contents = reader.take(qint64(size) - header);
    if (reader.failed())
        return std::nullopt;
    return Box{type, contents};
}

std::optional<QByteArrayView> childBox(QByteArrayView boxes, QByteArrayView type) {
    Reader reader(boxes);
    while (const auto box = nextBox(reader)) {
        if (box->type == type)
            return box->contents;
    }
    return std::nullopt;
}

bool isHeifBrand(QByteArrayView ftyp) {
    Reader reader(ftyp);
    const QByteArrayView major = reader.take(4);
    reader.take(4); // minor version
    for (QByteArrayView brand = major; !reader.failed(); brand = reader.take(4)) {
        for (const QByteArrayView known : kBrands) {
            if (brand == known)
                return true;
        }
        if (reader.atEnd())
            break;
    }
    return false;
}

// The id of the first item of type Exif in the item information box, or nothing.
std::optional<quint32> exifItemId(QByteArrayView iinf) {
    Reader reader(iinf);
    const int version = int(reader.number(1));
    reader.number(3);
    reader.number(version == 0 ? 2 : 4); // entry count: the boxes follow
    while (const auto box = nextBox(reader)) {
        if (box->type != "infe")
            continue;
        Reader entry(box->contents);
        const int entryVersion = int(entry.number(1));
        entry.number(3);
        if (entryVersion < 2)
            continue;
        const quint32 id = quint32(entry.number(entryVersion == 2 ? 2 : 4));
        entry.number(2); // protection index
        if (!entry.failed() && entry.take(4) == "Exif")
            return id;
    }
    return std::nullopt;
}

struct Extent {
    quint64 offset;
    quint64 length;
};

struct ItemLocation {
    int construction = 0; // 0: offsets in the file, 1: in the item data box
    QList<Extent> extents;
};

// Where the item's bytes lie, from the item location box.
std::optional<ItemLocation> locationOf(QByteArrayView iloc, quint32 wanted) {
    Reader reader(iloc);
    const int version = int(reader.number(1));
    reader.number(3);
    const int sizes = int(reader.number(1));
    const int offsetSize = sizes >> 4;
    const int lengthSize = sizes & 0xF;
    const int more = int(reader.number(1));
    const int baseSize = more >> 4;
    const int indexSize = version >= 1 ? more & 0xF : 0;
    const quint64 count = reader.number(version < 2 ? 2 : 4);
    for (quint64 item = 0; item < count && !reader.failed(); ++item) {
        const quint32 id = quint32(reader.number(version < 2 ? 2 : 4));
        ItemLocation location;
        if (version >= 1)
            location.construction = int(reader.number(2) & 0xF);
        reader.number(2); // data reference: this file
        const quint64 base = reader.number(baseSize);
        const quint64 extents = reader.number(2);
        for (quint64 e = 0; e < extents && !reader.failed(); ++e) {
            reader.number(indexSize);
            const quint64 offset = reader.number(offsetSize);
            const quint64 length = reader.number(lengthSize);
            location.extents.append({base + offset, length});
        }
        if (!reader.failed() && id == wanted)
            return location;
    }
    return std::nullopt;
}

// The bytes of the item, read from the file or from the item data box.
std::optional<QByteArray> itemBytes(QIODevice& device, const ItemLocation& location,
                                    QByteArrayView meta) {
    const std::optional<QByteArrayView> idat =
        location.construction == 1 ? childBox(meta, "idat") : QByteArrayView();
    if (location.construction > 1 || !idat)
        return std::nullopt;
    QByteArray bytes;
    for (const Extent& extent : location.extents) {
        const quint64 limit =
            location.construction == 1 ? quint64(idat->size()) : quint64(device.size());
        if (extent.length == 0 || extent.offset > limit || extent.length > limit - extent.offset ||
            quint64(bytes.size()) + extent.length > quint64(kMaxExifBytes))
            return std::nullopt;
        if (location.construction == 1) {
            bytes += idat->sliced(qsizetype(extent.offset), qsizetype(extent.length));
            continue;
        }
        if (!device.seek(qint64(extent.offset)))
            return std::nullopt;
        const QByteArray part = device.read(qint64(extent.length));
        if (quint64(part.size()) != extent.length)
            return std::nullopt;
        bytes += part;
    }
    return bytes;
}

// The Exif block after the item's four-byte offset of its TIFF header.
std::optional<QByteArray> tiffOf(const QByteArray& item) {
    Reader reader(item);
    const quint64 skip = reader.number(4);
    if (reader.failed() || skip > quint64(item.size()) - 4)
        return std::nullopt;
    return item.sliced(4 + qsizetype(skip));
}

// The contents of the top-level meta box, read whole.
std::optional<QByteArray> metaBox(QIODevice& device) {
    qint64 at = 0;
    while (at + 8 <= device.size()) {
        if (!device.seek(at))
            return std::nullopt;
        const QByteArray start = device.peek(16);
        Reader header(start);
        quint64 size = header.number(4);
        const QByteArray type = header.take(4).toByteArray();
        qint64 headerSize = 8;
        if (size == 1) {
            size = header.number(8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(device.size() - at);
        }
        if (header.failed() || size < quint64(headerSize) || size > quint64(device.size() - at))
            return std::nullopt;
        if (type == "meta") {
            if (size > quint64(kMaxMetaBytes))
                return std::nullopt;
            device.skip(headerSize);
            const QByteArray contents = device.read(qint64(size) - headerSize);
            if (contents.size() != qint64(size) - headerSize)
                return std::nullopt;
            return contents;
        }
        at += qint64(size);
    }
    return std::nullopt;
}

} // namespace

HeifExifItem ReadHeifExifItem(QIODevice& device) {
    if (!device.seek(0))
        return {};
    const QByteArray start = device.peek(64);
    Reader header(start);
    const quint64 ftypSize = header.number(4);
    if (header.take(4) != "ftyp" || ftypSize < 16 || ftypSize > quint64(start.size()) ||
        !isHeifBrand(QByteArrayView(start).sliced(8, qsizetype(ftypSize) - 8)))
        return {};
    const std::optional<QByteArray> meta = metaBox(device);
    if (!meta || meta->size() < 4)
        return {Status::Damaged, {}};
    const QByteArrayView boxes = QByteArrayView(*meta).sliced(4); // after version and flags
    const std::optional<QByteArrayView> iinf = childBox(boxes, "iinf");
    const std::optional<QByteArrayView> iloc = childBox(boxes, "iloc");
    if (!iinf || !iloc)
        return {Status::Damaged, {}};
    const std::optional<quint32> id = exifItemId(*iinf);
    if (!id)
        return {Status::Missing, {}};
    const std::optional<ItemLocation> location = locationOf(*iloc, *id);
    const std::optional<QByteArray> item =
        location ? itemBytes(device, *location, boxes) : std::nullopt;
    const std::optional<QByteArray> tiff = item ? tiffOf(*item) : std::nullopt;
    if (!tiff)
        return {Status::Damaged, {}};
    return {Status::Found, *tiff};
}

} // namespace tessaro
