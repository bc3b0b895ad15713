#pragma once

#include <QString>

namespace tessaro {

// The quarter turns clockwise that show a picture upright: stored orientation 3 turns it by 180
// degrees, 6 by 90 and 8 by 270; every other value, the mirrored ones included, leaves it as it
// is. Decoders are told not to apply the orientation themselves, so it is applied here only.
int quarterTurnsOf(int orientation);

// The stored orientation of the picture, 0 when it stores none or cannot be read.
int storedOrientation(const QString& path);

} // namespace tessaro
