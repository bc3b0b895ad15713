#pragma once

#include <QTemporaryDir>

#include <memory>

namespace tessaro::test {

// A new temporary folder on another file system than the folder `than`: in /dev/shm (a memory
// file system on most Linux machines), the temporary folder or the folder of the test program,
// whichever comes first of those that are not where `than` is. Null when none is.
std::unique_ptr<QTemporaryDir> folderOnAnotherFileSystem(const QString& than);

} // namespace tessaro::test
