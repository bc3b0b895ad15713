/*
 * Decodes each byte to one UTF-16 unit, with a table for 0x80 to 0x9F and the code's own value
 * elsewhere; contains() searches the same table to answer the reverse question.
 */
#include "core/io/windows1252.h"

#include <algorithm>
#include <array>

namespace tessaro::windows1252 {
namespace {

// Unicode of the codes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QChar toUnicode(unsigned char code) {
    // Code 0x80 takes entry 0, U+20AC, and 0x9F takes entry 31, U+0178.
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[code - 0x80]);
    return QChar(char16_t(code));
}

QString decode(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes)
        *out++ = toUnicode(static_cast<unsigned char>(b));
    return text;
}

bool contains(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return true;
    // U+0081 is in the table and so is held, while U+0080 is not.
    return std::ranges::find(kHighControls, ch) != kHighControls.end();
}

} // namespace tessaro::windows1252
