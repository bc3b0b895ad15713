#pragma once

#include <QString>
#include <QStringView>

namespace tessaro {

// The file name without its extension, the text from the last "." on (no extension when a
// folder separator or drive colon follows that dot). With `dropDot` false the dot stays. With
// `stripTrailingNonLetters` the characters that do not fold to a letter a..z are then removed
// from the end (a name without letters becomes empty).
QString StripExtension(QStringView fileName, bool dropDot, bool stripTrailingNonLetters);

} // namespace tessaro
