#pragma once

#include <QString>

namespace tessaro {

// Why a new folder in parent cannot be given this name: it holds a path separator ("/", or "\"
// which the program never lets a name hold), it is ".", ".." or empty, or it is longer than the
// file system of parent allows. Empty when the name can be used.
QString FolderNameFault(const QString& parent, const QString& name);

} // namespace tessaro
