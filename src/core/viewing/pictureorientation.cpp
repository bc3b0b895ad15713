/*
 * Reads a picture's stored orientation and translates orientation values into quarter turns.
 */
#include "core/viewing/pictureorientation.h"

#include "core/titles/exifreader.h"

namespace tessaro {

int quarterTurnsOf(int orientation) {
    switch (orientation) {
    case 3:
        return 2;
    case 6:
        return 1;
    case 8:
        return 3;
    default:
        return 0;
    }
}

int storedOrientation(const QString& path) {
    // toInt gives 0 for an empty text, which quarterTurnsOf maps to no turn.
    return ReadExifInfo(path, ExifInfo::Orientation).toInt();
}

} // namespace tessaro
