#pragma once

#include <QString>

namespace tessaro {

// The main folder of the storage tree is not there (moved, removed, or its drive unplugged).
QString MainFolderGoneMessage(const QString& mainFolder);

// A storage folder made from the stored settings would not lie below the main folder.
QString OutsideMainFolderMessage(const QString& folder, const QString& mainFolder);

} // namespace tessaro
