#pragma once

#include <QString>
#include <QStringView>

// Cleaning and cutting of lines taken from the clipboard.
namespace tessaro {

// Every character flagged in the clipboard table becomes a blank: the control codes 0..31 and
// 127, the characters " * / : ? \ | and a few codes above 127 (among them the no-break space,
// "¬", "°" and "¶"). The angle brackets stay. Above code 255 the characters of Windows-1252 (the
// euro sign, curly quotes, "Š" ...) become blanks too, and of every other script everything but
// its letters, marks and digits: a surrogate pair becomes one blank.
QString CleanClipboardText(QStringView text);

// Trimmed of white space and control characters, every run of blanks reduced to one.
QString CollapseSpaces(QStringView text);

// At most `limit` characters, cut after the last blank within them when there is one (hard
// after `limit` characters otherwise, but never between the halves of a surrogate pair); trailing
// blanks removed.
QString CutAtWordEnd(QStringView text, int limit);

} // namespace tessaro
