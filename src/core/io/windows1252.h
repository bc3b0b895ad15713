#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

// Windows-1252 over all 256 codes: the 8-bit text of record files written by earlier builds, and
// the character set whose letters keep the results the text functions have always given them.
// The five codes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number.
namespace tessaro::windows1252 {

QChar toUnicode(unsigned char code);
QString decode(QByteArrayView bytes);

// True for the 256 characters the code page holds.
bool contains(char32_t ch);

} // namespace tessaro::windows1252
