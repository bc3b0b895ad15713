#pragma once

#include <QImage>
#include <QString>

namespace tessaro {

class ThumbnailCache;

// Where a thumbnail came from.
enum class ThumbnailSource { None, Cache, ExifThumbnail, Decoded };

struct MadeThumbnail {
    QImage image; // upright, within 128 x 128 pixels; null when the picture cannot be shown
    ThumbnailSource source = ThumbnailSource::None;
    bool written = false; // made and kept in the cache for every program that shares it
};

// The thumbnail of a picture: the cache's when it is current (the normal size, else the large one
// shrunk); else made, from the small JPEG its
// Exif data carries when that is large enough, else decoded at that size as every view decodes
// it (orientation applied), and written to the cache. Safe to call on any thread.
MadeThumbnail ObtainThumbnail(const QString& path, const ThumbnailCache& cache);

} // namespace tessaro
