#pragma once

#include "core/platform/systemfacts.h"

#include <QString>

namespace tessaro {

// Pictures can be stored below path: its volume can be read, is not a CD or DVD and has at
// least 5 MB free.
bool DriveIsUsable(const QString& path);

// The same rule on the facts of a volume.
bool DriveIsUsable(const VolumeFacts& volume);

} // namespace tessaro
