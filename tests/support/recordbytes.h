#pragma once

#include <QByteArray>
#include <QtEndian>
#include <gtest/gtest.h>

#include <initializer_list>

// Checking the bytes of an encoded record at their offsets.
namespace tessaro::test {

// A stored string: its length byte and its bytes.
inline QByteArray pstr(const QByteArray& text) {
    return char(text.size()) + text;
}

// A stored 32-bit integer: little-endian.
inline QByteArray le32(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

struct ExpectedBytes {
    int offset;
    QByteArray bytes;
};

inline void expectBytes(const QByteArray& record, std::initializer_list<ExpectedBytes> expected) {
    for (const ExpectedBytes& e : expected)
        EXPECT_EQ(record.mid(e.offset, e.bytes.size()).toHex(), e.bytes.toHex())
            << "at offset " << e.offset;
}

// The expected bytes at their offsets and zero everywhere else.
inline void expectOnlyBytes(const QByteArray& record,
                            std::initializer_list<ExpectedBytes> expected) {
    expectBytes(record, expected);
    QByteArray rest = record;
    for (const ExpectedBytes& e : expected)
        rest.replace(e.offset, e.bytes.size(), QByteArray(e.bytes.size(), '\0'));
    EXPECT_EQ(rest.toHex(), QByteArray(record.size(), '\0').toHex()) << "bytes beyond the fields";
}

} // namespace tessaro::test
