/*
 * Builds WMF and EMF files in memory from a size and a list of filled rectangles. Bytes appends
 * the fields, and wmfRecord and emfRecord put a size and a type in front of them. Both drawing
 * functions build the record stream first, because the header before it states the total size.
 * Each rectangle creates, selects, uses and deletes its own brush, so the object table does not
 * grow with the list.
 */
#include "support/metafiles.h"

#include <QtEndian>

namespace tessaro::test {
namespace {

// Little-endian fields appended one after another.
class Bytes {
public:
    Bytes& u16(quint16 value) { return put(value); }
    Bytes& i16(qint16 value) { return put(value); }
    Bytes& u32(quint32 value) { return put(value); }
    Bytes& i32(qint32 value) { return put(value); }
    Bytes& add(const QByteArray& more) {
        bytes += more;
        return *this;
    }
    QByteArray bytes;

private:
    template <class T> Bytes& put(T value) {
        char raw[sizeof(T)];
        qToLittleEndian(value, raw);
        bytes.append(raw, sizeof(T));
        return *this;
    }
};

// Metafiles keep colours as 0x00BBGGRR.
quint32 colourRef(quint32 rgb) {
    // Swaps red and blue and leaves green in place: 0xFF8000 becomes 0x000080FF.
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

// A WMF record: its size in 16-bit words, its function and its parameters.
QByteArray wmfRecord(quint16 function, const Bytes& parameters) {
    // The three extra words are the size field (two) and the function (one): four 16-bit
    // parameters give 3 + 8 / 2 = 7.
    return Bytes()
        .u32(quint32(3 + parameters.bytes.size() / 2))
        .u16(function)
        .add(parameters.bytes)
        .bytes;
}

QByteArray emfRecord(quint32 type, const Bytes& parameters) {
    // Unlike in a WMF, the size is in bytes and the type comes first; the 8 covers these two
    // fields.
    return Bytes().u32(type).u32(quint32(8 + parameters.bytes.size())).add(parameters.bytes).bytes;
}

constexpr quint16 kWmfSetWindowOrg = 0x020B;
constexpr quint16 kWmfSetWindowExt = 0x020C;
constexpr quint16 kWmfCreatePen = 0x02FA;
constexpr quint16 kWmfCreateBrush = 0x02FC;
constexpr quint16 kWmfSelectObject = 0x012D;
constexpr quint16 kWmfDeleteObject = 0x01F0;
constexpr quint16 kWmfRectangle = 0x041B;
constexpr quint16 kNullPenStyle = 5;

constexpr quint32 kEmfHeader = 1;
constexpr quint32 kEmfEof = 14;
constexpr quint32 kEmfSetMapMode = 17;
constexpr quint32 kEmfSelectObject = 37;
constexpr quint32 kEmfCreateBrush = 39;
constexpr quint32 kEmfDeleteObject = 40;
constexpr quint32 kEmfRectangle = 43;
constexpr quint32 kEmfNullPen = 0x80000008;
constexpr quint32 kEmfHeaderSize = 108;

} // namespace

QByteArray wmfDrawing(QSize units, const QList<FilledRect>& rects) {
    QByteArray records;
    records += wmfRecord(kWmfSetWindowOrg, Bytes().i16(0).i16(0));
    // WMF parameters run in reverse, so height precedes width here and bottom and right precede
    // top and left below. Each is a signed 16-bit value, so coordinates above 32767 do not fit.
    records +=
        wmfRecord(kWmfSetWindowExt, Bytes().i16(qint16(units.height())).i16(qint16(units.width())));
    // The pen takes object slot 0 for good; every brush uses slot 1 and frees it again.
    records += wmfRecord(kWmfCreatePen, Bytes().u16(kNullPenStyle).i16(0).i16(0).u32(0));
    records += wmfRecord(kWmfSelectObject, Bytes().u16(0));
    for (const FilledRect& rect : rects) {
        const QRect& box = rect.box;
        records += wmfRecord(kWmfCreateBrush, Bytes().u16(0).u32(colourRef(rect.rgb)).u16(0));
        records += wmfRecord(kWmfSelectObject, Bytes().u16(1));
        // Adds the size because QRect::right() and bottom() are one less: a box at x 2, 10 wide,
        // ends at 12, not 11.
        records += wmfRecord(kWmfRectangle, Bytes()
                                                .i16(qint16(box.y() + box.height()))
                                                .i16(qint16(box.x() + box.width()))
                                                .i16(qint16(box.y()))
                                                .i16(qint16(box.x())));
        records += wmfRecord(kWmfDeleteObject, Bytes().u16(1));
    }
    records += wmfRecord(0, Bytes());

    Bytes placeable;
    placeable.u32(0x9AC6CDD7).u16(0).i16(0).i16(0);
    placeable.i16(qint16(units.width())).i16(qint16(units.height())).u16(1440).u32(0);
    // XOR of the ten 16-bit words written so far, so it must be taken before the checksum itself
    // is appended.
    quint16 checksum = 0;
    for (qsizetype at = 0; at < placeable.bytes.size(); at += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.bytes.constData() + at);
    placeable.u16(checksum);
    constexpr int kHeaderWords = 9;
    // The pen record is the longest: 3 words plus 5 of parameters.
    constexpr quint32 kLargestRecordWords = 8;
    return placeable.u16(1)
        .u16(kHeaderWords)
        .u16(0x0300)
        .u32(quint32(kHeaderWords + records.size() / 2))
        .u16(2)
        .u32(kLargestRecordWords)
        .u16(0)
        .add(records)
        .bytes;
}

QByteArray emfDrawing(QSize units, const QList<FilledRect>& rects) {
    QByteArray records;
    records += emfRecord(kEmfSetMapMode, Bytes().u32(1)); // one unit, one pixel
    // A stock object needs no create record and no slot. Slot 0 is reserved for the metafile
    // itself, so the brushes use 1.
    records += emfRecord(kEmfSelectObject, Bytes().u32(kEmfNullPen));
    for (const FilledRect& rect : rects) {
        const QRect& box = rect.box;
        records +=
            emfRecord(kEmfCreateBrush, Bytes().u32(1).u32(0).u32(colourRef(rect.rgb)).u32(0));
        records += emfRecord(kEmfSelectObject, Bytes().u32(1));
        records += emfRecord(kEmfRectangle, Bytes()
                                                .i32(box.x())
                                                .i32(box.y())
                                                .i32(box.x() + box.width())
                                                .i32(box.y() + box.height()));
        records += emfRecord(kEmfDeleteObject, Bytes().u32(1));
    }
    // The last field repeats the record's size: 8 bytes in front plus these 12 make 20.
    records += emfRecord(kEmfEof, Bytes().u32(0).u32(16).u32(20));
    // The header, the map mode, the pen, four per rectangle and the end.
    const int recordCount = 4 + 4 * int(rects.size());
    constexpr qint32 kHundredthsPerMillimetre = 100;
    Bytes header;
    header.u32(kEmfHeader).u32(kEmfHeaderSize);
    header.i32(0).i32(0).i32(units.width()).i32(units.height()); // bounds
    header.i32(0)
        .i32(0)
        .i32(units.width() * kHundredthsPerMillimetre)
        .i32(units.height() * kHundredthsPerMillimetre); // frame: a pixel is a millimetre
    header.u32(0x464D4520).u32(0x10000);
    header.u32(quint32(kEmfHeaderSize + records.size())).u32(quint32(recordCount));
    header.u16(2).u16(0).u32(0).u32(0).u32(0);
    // Device size in pixels, then in millimetres, and in micrometres below. All keep the frame's
    // scale: 40 units give 40 pixels, 40 millimetres and a frame of 4000.
    header.i32(units.width()).i32(units.height()).i32(units.width()).i32(units.height());
    header.u32(0).u32(0).u32(0).i32(units.width() * 1000).i32(units.height() * 1000);
    return header.add(records).bytes;
}

} // namespace tessaro::test
