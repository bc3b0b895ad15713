/*
 * Moves single fields between a record's bytes and C++ values. The reader answers a field that
 * does not fit with an empty or zero value, whereas the writer treats a wrong offset as a
 * programming error and asserts. All writes go through at, which supplies the place in the buffer.
 */
#include "core/io/fields.h"

#include "core/io/fieldtext.h"

#include <QtEndian>
#include <cstring>

namespace tessaro {

bool RecordReader::fits(int offset, int size) const {
    return offset >= 0 && size >= 0 && offset + size <= m_bytes.size();
}

QString RecordReader::string(int offset, int capacity) const {
    if (!fits(offset, 1))
        return {};
    const int stored = static_cast<unsigned char>(m_bytes[offset]);
    const int available = int(m_bytes.size()) - offset - 1;
    // The smallest of three limits wins: a length byte of 200 in a string[20] with 11 bytes left
    // in the record reads 11.
    const int length = std::min({stored, capacity, available});
    return fieldtext::decode(m_bytes.sliced(offset + 1, length));
}

qint32 RecordReader::int32(int offset) const {
    if (!fits(offset, 4))
        return 0;
    return qFromLittleEndian<qint32>(m_bytes.data() + offset);
}

bool RecordReader::boolean(int offset) const {
    return fits(offset, 1) && m_bytes[offset] != 0;
}

double RecordReader::date(int offset) const {
    if (!fits(offset, 8))
        return 0;
    return qFromLittleEndian<double>(m_bytes.data() + offset);
}

char* RecordWriter::at(int offset, int size) {
    Q_ASSERT(offset >= 0 && offset + size <= m_bytes.size());
    // The non-const data() detaches, so a copy taken from bytes() earlier does not change with
    // later writes.
    return m_bytes.data() + offset;
}

void RecordWriter::setString(int offset, int capacity, const QString& text) {
    Q_ASSERT(capacity >= 0 && capacity <= 255);
    const QByteArray encoded = fieldtext::encode(text, capacity);
    char* field = at(offset, capacity + 1);
    // Cleared first, so a shorter text leaves no remains of a longer one: "Zee" in a string[5] is
    // stored as 3, Z, e, e, 0, 0.
    std::memset(field, 0, capacity + 1);
    // The length has to fit into one byte, which is why the capacity may not exceed 255.
    field[0] = char(encoded.size());
    std::memcpy(field + 1, encoded.constData(), encoded.size());
}

void RecordWriter::setInt32(int offset, qint32 value) {
    qToLittleEndian<qint32>(value, at(offset, 4));
}

void RecordWriter::setBoolean(int offset, bool value) {
    *at(offset, 1) = value ? 1 : 0;
}

void RecordWriter::setDate(int offset, double value) {
    qToLittleEndian<double>(value, at(offset, 8));
}

} // namespace tessaro
