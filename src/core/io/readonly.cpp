#include "core/io/readonly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// A refusal sets errno as the system's own refusal would.
bool refused() {
    errno = EACCES;
    return false;
}

} // namespace

bool makeFolder(const QString& path) {
    if (isReadOnly(QFileInfo(path).path()))
        return refused();
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0;
}

bool makeFolders(const QString& path) {
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    QFileInfo nearest(folder.absolutePath());
    while (!nearest.exists() && !nearest.isRoot())
        nearest.setFile(nearest.absolutePath());
    if (isReadOnly(nearest.absoluteFilePath()))
        return refused();
    return QDir().mkpath(path);
}

bool removeEmptyFolder(const QString& path) {
    if (isReadOnly(QFileInfo(path).absolutePath()))
        return refused();
    return ::rmdir(QFile::encodeName(path).constData()) == 0;
}

} // namespace tessaro
