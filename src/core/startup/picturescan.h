#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace tessaro {

class UserPrompts;

// What a look into a picture folder found.
struct PictureScan {
    // The pictures the program may rename: regular files (no folders, no links) of a picture
    // type that are not read-only, and no companion of another one (see WithoutCompanions).
    QStringList names;
    // Every entry of the folder, pictures or not.
    int entries = 0;
    // Pictures left out because their names are not valid UTF-8: such a name can be neither
    // stored in the title file nor renamed through a text path without changing its bytes.
    int undecodable = 0;
};

// Looks at the entries directly in a folder. Lets the window system catch up once every 501
// entries. A folder that cannot be read lists nothing.
PictureScan ListPictureFiles(const QString& folder, UserPrompts& prompts);

// Sorts names the way the picture list shows them: ignoring letter case, by the collation of the
// locale; names that collate equal keep their code-unit order, so the result never depends on
// the order the folder was read in.
void SortPictureNames(QStringList& names, const QLocale& locale = QLocale());
// The order SortPictureNames gives the names, as their indexes.
std::vector<int> PictureNameOrder(const QStringList& names, const QLocale& locale = QLocale());

} // namespace tessaro
