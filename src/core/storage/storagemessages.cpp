#include "core/storage/storagemessages.h"

#include "core/shell/language.h"

#include <QDir>

namespace tessaro {

QString MainFolderGoneMessage(const QString& mainFolder) {
    return text(360, "Your main picture storage folder '") + mainFolder +
           text(361, "' does not exist anymore.");
}

QString OutsideMainFolderMessage(const QString& folder, const QString& mainFolder) {
    return text(673, "The storage folder '%1' would not lie below the main picture storage "
                     "folder '%2', so no picture is moved there. A subject or a folder "
                     "description may be damaged.")
        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(mainFolder));
}

} // namespace tessaro
