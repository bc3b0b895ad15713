#pragma once

#include <QString>
#include <QStringView>

// Cleaning and cutting of lines taken from the clipboard.
namespace tessaro {

// Every character above code 255 becomes a blank, and so does every one flagged in the clipboard
// table: the control codes 0..31 and 127, the characters " * / : ? \ | and a few codes above 127
// (among them the no-break space, "¬", "°" and "¶"). The angle brackets stay.
QString CleanClipboardText(QStringView text);

// Trimmed of white space and control characters, every run of blanks reduced to one.
QString CollapseSpaces(QStringView text);

// At most `limit` characters, cut after the last blank within them when there is one (hard
// after `limit` characters otherwise); trailing blanks removed.
QString CutAtWordEnd(QStringView text, int limit);

} // namespace tessaro
