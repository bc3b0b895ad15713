#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing the fields of one fixed-size record by byte offset: length-prefixed
// 8-bit strings (string[n] takes n + 1 bytes; the text as fieldtext.h stores it), 32-bit
// little-endian integers, one-byte Booleans and 8-byte dates. Nothing here trusts the bytes it
// reads.
namespace tessaro {

class RecordReader {
public:
    explicit RecordReader(QByteArrayView bytes)
        : m_bytes(bytes) {}

    // The text of a string[capacity] at offset; a length byte above the capacity is clamped.
    QString string(int offset, int capacity) const;
    qint32 int32(int offset) const;
    bool boolean(int offset) const;
    double date(int offset) const;

private:
    bool fits(int offset, int size) const;
    QByteArrayView m_bytes;
};

class RecordWriter {
public:
    // A record of size bytes, all zero.
    explicit RecordWriter(int size)
        : m_bytes(size, '\0') {}

    // Writes the text cut to capacity bytes between two characters; the bytes after it stay
    // zero.
    void setString(int offset, int capacity, const QString& text);
    void setInt32(int offset, qint32 value);
    void setBoolean(int offset, bool value);
    void setDate(int offset, double value);

    const QByteArray& bytes() const { return m_bytes; }

private:
    char* at(int offset, int size);
    QByteArray m_bytes;
};

} // namespace tessaro
