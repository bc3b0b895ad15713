#pragma once

#include "gui/viewing/pictureloader.h"

#include <QSize>
#include <QString>

namespace tessaro {

// HEIF pictures (HEIC from phones and cameras, AVIF) through libheif.

// The file starts like a HEIF or AVIF file, whatever its name.
bool IsHeifFile(const QString& path);

// The primary picture shrunk into bound (an empty bound keeps its size), taken from the file's
// own thumbnail when that is at least as large as the shown size. The library turns and mirrors
// the picture as the file says, so the picture comes upright. A picture larger than
// PictureLoader::kMaxFullDecodePixels is refused before its pixels are read.
LoadedPicture DecodeHeif(const QString& path, QSize bound);

} // namespace tessaro
