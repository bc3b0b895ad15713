#pragma once

#include <QString>

namespace tessaro {

// Pictures can be stored below path: its file system is not a CD or DVD (iso9660, udf) and has
// at least 5 MB free.
bool DriveIsUsable(const QString& path);

// The same rule on the facts of a file system: its type and the bytes free on it.
bool DriveIsUsable(const QByteArray& fileSystemType, qint64 bytesFree);

} // namespace tessaro
