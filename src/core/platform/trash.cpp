#include "core/platform/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaro {
namespace {

// The user's home trash, made when missing. Qt falls back to it for files it cannot trash on
// their own volume; without it, Qt would put the file into the current folder instead.
bool homeTrashReady() {
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    return QDir().mkpath(trash) && QFileInfo(trash).isDir();
}

} // namespace

bool ToTheBin(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return true;
    return homeTrashReady() && QFile::moveToTrash(path);
}

} // namespace tessaro
