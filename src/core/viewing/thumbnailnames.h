#pragma once

#include <QString>

namespace tessaro {

// The two sizes of the desktop's shared thumbnail cache: "normal" pictures fit 128 x 128 pixels,
// "large" ones 256 x 256.
enum class ThumbnailSize { Normal, Large };

int thumbnailEdge(ThumbnailSize size);

// Where the desktop's programs share their thumbnails: "thumbnails" in the user's cache folder
// ($XDG_CACHE_HOME, by default ~/.cache).
QString SharedThumbnailRoot();

// The URI a cache entry names its picture by: "file://" and the absolute path, percent-encoded.
QString ThumbnailUri(const QString& path);

// The cache entry of the picture: the folder of the size under root, and the MD5 of the URI in
// lower-case hexadecimal with ".png".
QString ThumbnailEntryPath(const QString& root, ThumbnailSize size, const QString& uri);

} // namespace tessaro
