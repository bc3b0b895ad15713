#pragma once

#include <QString>

namespace tessaro {

// Moves a file to the user's trash without asking, so that it can be restored from there. True
// when the file went to the trash or did not exist; false when it exists and could not be moved.
bool ToTheBin(const QString& path);

} // namespace tessaro
