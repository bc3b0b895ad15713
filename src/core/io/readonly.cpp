#include "core/io/readonly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace tessaro {

bool isReadOnlyMode(unsigned mode) {
    return (mode & S_IWUSR) == 0;
}

bool isReadOnly(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
           isReadOnlyMode(status.st_mode);
}

bool refuseReadOnly(const QString& path, FolderChange change, QString& error) {
    const bool refused =
        isReadOnly(path) || (change == FolderChange::Name && isReadOnly(QFileInfo(path).path()));
    if (refused)
        error = QString::fromLocal8Bit(std::strerror(EACCES));
    return refused;
}

bool makeFolder(const QString& path) {
    return !isReadOnly(QFileInfo(path).path()) && QDir().mkdir(path);
}

bool makeFolders(const QString& path) {
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    QFileInfo nearest(folder.absolutePath());
    while (!nearest.exists() && !nearest.isRoot())
        nearest.setFile(nearest.absolutePath());
    return !isReadOnly(nearest.absoluteFilePath()) && QDir().mkpath(path);
}

bool removeEmptyFolder(const QString& path) {
    return !isReadOnly(QFileInfo(path).absolutePath()) && QDir().rmdir(path);
}

} // namespace tessaro
