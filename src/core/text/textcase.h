#pragma once

#include <QString>
#include <QStringView>

// Case mapping by the system locale, on Unicode. The single-character forms keep a character
// whose mapping would not be exactly one character, so positions in a text never shift.
namespace tessaro {

QString lowerCase(QStringView text);
char32_t lowerChar(char32_t ch);
char32_t upperChar(char32_t ch);

} // namespace tessaro
