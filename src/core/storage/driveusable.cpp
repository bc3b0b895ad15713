/*
 * Decides whether a volume can take pictures, from its file system type and its free space.
 */
#include "core/storage/driveusable.h"

#include <QStorageInfo>

#include <cmath>

namespace tessaro {

bool DriveIsUsable(const QByteArray& fileSystemType, qint64 bytesFree) {
    const QByteArray type = fileSystemType.toLower();
    if (type == "iso9660" || type == "udf")
        return false;
    // Rounded to whole megabytes before comparing, so 4.5 MB (4718592 bytes) counts as 5 and
    // passes, and one byte less does not.
    return std::lround(double(bytesFree) / 1024 / 1024) >= 5;
}

bool DriveIsUsable(const QString& path) {
    const QStorageInfo volume(path);
    if (!volume.isValid())
        return false;
    return DriveIsUsable(volume.fileSystemType(), volume.bytesAvailable());
}

} // namespace tessaro
