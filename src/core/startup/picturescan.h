#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tessaro {

class UserPrompts;

// The names of the pictures directly in a folder that the program may rename: regular files
// (no folders, no links) of a picture type that are not read-only. Lets the window system catch
// up once every 501 entries. A folder that cannot be read lists nothing.
QStringList ListPictureFiles(const QString& folder, UserPrompts& prompts);

// Sorts names the way the picture list shows them: ignoring letter case, by the collation of the
// locale; names that collate equal keep their code-unit order, so the result never depends on
// the order the folder was read in.
void SortPictureNames(QStringList& names, const QLocale& locale = QLocale());

} // namespace tessaro
