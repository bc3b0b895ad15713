#pragma once

#include <QString>
#include <QStringView>

namespace tessaro {

// The file name without its extension, the text from the last "." on (no extension when a
// folder separator or drive colon follows that dot). With `dropDot` false the dot stays. With
// `stripTrailingNonLetters` the characters that are no letter are then removed from the end (a
// name without letters becomes empty): a character of Windows-1252 is a letter when it folds to
// a..z, any other when it is a letter of its script.
QString StripExtension(QStringView fileName, bool dropDot, bool stripTrailingNonLetters);

} // namespace tessaro
