#pragma once

#include "core/storage/storagetree.h"

namespace tessaro::test {

// A folder a test run is to create, known by its path alone.
inline ExistingFolders newFolder(const QString& path) {
    ExistingFolders folder;
    folder.ExFolder = path;
    folder.ExFolderL = path.toLower();
    return folder;
}

} // namespace tessaro::test
