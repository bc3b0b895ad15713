#include "core/platform/systemfacts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cmath>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tessaro {
namespace {

// The removable flag of the block device holding the file system, from /sys. Partitions carry
// the flag on their parent disk.
bool deviceIsRemovable(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    const QString block =
        QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev));
    const QString device = QFileInfo(block).canonicalFilePath();
    if (device.isEmpty())
        return false;
    for (const QString& flag :
         {device + QStringLiteral("/removable"), device + QStringLiteral("/../removable")}) {
        QFile file(flag);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

VolumeFacts LocalSystem::volumeOf(const QString& path) const {
    VolumeFacts facts;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return facts;
    facts.known = true;
    facts.bytesAvailable = storage.bytesAvailable();
    const QByteArray type = storage.fileSystemType().toLower();
    facts.optical = type == "iso9660" || type == "udf";
    facts.removable = deviceIsRemovable(path);
    facts.maxNameLength = nameLengthLimit(path);
    return facts;
}

QString LocalSystem::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

qint64 roundedMegabytes(qint64 bytes) {
    return qint64(std::nearbyint(double(bytes) / 1024.0 / 1024.0));
}

bool isNetworkPath(const QString& path) {
    return path.startsWith(QStringLiteral("//")) || path.startsWith(QStringLiteral("\\\\"));
}

long nameLengthLimit(const QString& path) {
    QFileInfo folder(path);
    while (!folder.exists() && !folder.isRoot() &&
           folder.absolutePath() != folder.absoluteFilePath())
        folder.setFile(folder.absolutePath());
    const long nameMax =
        ::pathconf(QFile::encodeName(folder.absoluteFilePath()).constData(), _PC_NAME_MAX);
    return nameMax > 0 ? nameMax : 255;
}

} // namespace tessaro
