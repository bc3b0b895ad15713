#pragma once

#include <QByteArray>

class QFile;

namespace tessaro {

// Makes what was written to the open file reach the disk before anything depends on it; false
// when the system reports that it could not.
bool syncFileData(QFile& file);

// Makes a new or vanished name in the folder of path (file-system bytes) durable.
void syncFolderOf(const QByteArray& path);

} // namespace tessaro
