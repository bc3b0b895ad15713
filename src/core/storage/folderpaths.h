#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Helpers on folder paths written with "/" separators.
namespace tessaro {

// The names between the "/" characters, in order; the first is what stands before the first "/"
// (empty for an absolute path), so the last index equals the number of "/" characters.
// "/Pics/2007" gives "", "Pics" and "2007".
QStringList SplitFolderNames(const QString& path);

// The path without its last "/" and the name behind it: "/Pics/2007" gives "/Pics", "/Pics" the
// root "/".
QString ParentFolderOf(const QString& path);

// The number of positions at which part starts in text; overlapping occurrences count.
int CountSubstring(QStringView text, QStringView part);

} // namespace tessaro
