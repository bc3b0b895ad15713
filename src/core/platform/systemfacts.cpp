#include "core/platform/systemfacts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tessaro {
namespace {

bool isOpticalFileSystem(quint32 type) {
    return type == ISOFS_SUPER_MAGIC || type == UDF_SUPER_MAGIC;
}

// File systems whose files lie on another machine.
bool isNetworkFileSystem(quint32 type) {
    switch (type) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case AFS_FS_MAGIC:
    case CODA_SUPER_MAGIC:
    case CEPH_SUPER_MAGIC:
    case NCP_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

// The removable flag of the block device holding the file system, from /sys. Partitions carry
// the flag on their parent disk.
bool deviceIsRemovable(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    const QString block =
        QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev));
    // Resolves the /sys link to the device's real folder; it is empty when the device number has
    // no entry there, and the volume then counts as not removable.
    const QString device = QFileInfo(block).canonicalFilePath();
    if (device.isEmpty())
        return false;
    // The first flag file that opens decides, so the parent folder is asked only when the device
    // has no flag of its own.
    for (const QString& flag :
         {device + QStringLiteral("/removable"), device + QStringLiteral("/../removable")}) {
        QFile file(flag);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

// Asked of the file system itself, not of the mount table: in a chroot or a container the
// table may not list the root at all.
VolumeFacts LocalSystem::volumeOf(const QString& path) const {
    VolumeFacts facts;
    const QByteArray name = QFile::encodeName(path);
    struct statvfs space {};
    struct statfs kind {};
    if (::statvfs(name.constData(), &space) != 0 || ::statfs(name.constData(), &kind) != 0)
        return facts;
    facts.known = true;
    facts.bytesAvailable = qint64(space.f_bavail) * qint64(space.f_frsize);
    const auto type = quint32(kind.f_type);
    facts.optical = isOpticalFileSystem(type);
    facts.network = isNetworkFileSystem(type);
    facts.removable = deviceIsRemovable(path);
    facts.maxNameLength = nameLengthLimit(path);
    return facts;
}

QString LocalSystem::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

qint64 roundedMegabytes(qint64 bytes) {
    // nearbyint follows the current rounding mode, by default halves to even: 2621440 bytes are
    // 2.5 MB and give 2, while 3.5 MB give 4.
    return qint64(std::nearbyint(double(bytes) / 1024.0 / 1024.0));
}

bool isNetworkPath(const QString& path) {
    return path.startsWith(QStringLiteral("//")) || path.startsWith(QStringLiteral("\\\\"));
}

long nameLengthLimit(const QString& path) {
    QFileInfo folder(path);
    // Climbs to the nearest existing folder: for "/a/b/c" with only "/a" there, it stops at "/a".
    // The last condition ends the loop when a path is its own parent.
    while (!folder.exists() && !folder.isRoot() &&
           folder.absolutePath() != folder.absoluteFilePath())
        folder.setFile(folder.absolutePath());
    const long nameMax =
        ::pathconf(QFile::encodeName(folder.absoluteFilePath()).constData(), _PC_NAME_MAX);
    // pathconf gives -1 both on failure and when there is no fixed limit; both become 255.
    return nameMax > 0 ? nameMax : 255;
}

} // namespace tessaro
