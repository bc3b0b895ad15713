#pragma once

#include <QString>

namespace tessaro {

// The main folder of the storage tree is not there (moved, removed, or its drive unplugged).
QString MainFolderGoneMessage(const QString& mainFolder);

} // namespace tessaro
