#pragma once

#include <QIODevice>
#include <QString>

class QFile;

namespace tessaro {

// Record files are regular files. Something else at their path (a FIFO, socket, device or
// folder) is refused at once: opening a FIFO for reading would wait for a writer for good.

// The path names an existing entry that is not a regular file (links are followed).
bool isSpecialFile(const QString& path);
// True, with the reason in error, when the path names something other than a regular file: the
// file operation that asked must then leave it alone.
bool refuseSpecialFile(const QString& path, QString& error);

// Opens the existing regular file at path into file with mode (read and/or write, optionally
// unbuffered) without ever blocking; false, with the reason in error, when it cannot be opened,
// is not a regular file or is to be written but read-only.
bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString& error);

} // namespace tessaro
