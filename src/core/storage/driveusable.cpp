#include "core/storage/driveusable.h"

#include <cmath>

namespace tessaro {

bool DriveIsUsable(const VolumeFacts& volume) {
    return volume.known && !volume.optical &&
           std::lround(double(volume.bytesAvailable) / 1024 / 1024) >= 5;
}

bool DriveIsUsable(const QString& path) {
    return DriveIsUsable(LocalSystem().volumeOf(path));
}

} // namespace tessaro
