#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Case mapping by the system locale. The single-character forms keep a character whose mapping
// would not be exactly one character, so positions in a text never shift.
namespace tessaro {

QString lowerCase(QStringView text);
QChar lowerChar(QChar ch);
QChar upperChar(QChar ch);

} // namespace tessaro
