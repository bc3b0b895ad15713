#pragma once

#include <QString>

namespace tessaro {

// A file that could not be written or read, named with the system's reason:
// "/home/ann/Pictures/TessSessionSet.dat could not be written: Permission denied".
QString FileWriteFailedMessage(const QString& path, const QString& reason);
QString FileReadFailedMessage(const QString& path, const QString& reason);

} // namespace tessaro
