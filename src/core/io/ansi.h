#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The 8-bit text of the record files: Windows-1252 over all 256 codes. The five codes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// number, so every byte survives a round trip.
namespace tessaro::ansi {

inline constexpr char kSubstitute = '?';

QChar toUnicode(unsigned char code);
// The code of a character, or the substitute when the code page has no form for it.
char fromUnicode(QChar ch);
bool isRepresentable(QChar ch);

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

// A text sent through the code page and back: characters without an 8-bit form become "?".
QString roundTrip(QStringView text);

} // namespace tessaro::ansi
