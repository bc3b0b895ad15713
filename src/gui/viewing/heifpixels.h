#pragma once

#include <QImage>
#include <QSize>

struct heif_image;

namespace tessaro {

// The planes of a decoded HEIF picture (YCbCr or grey, any bit depth, optionally with alpha)
// averaged over squares of whole pixels and turned into 8-bit RGBA in one pass: the largest
// such shrink that still covers atLeast, so the full-size RGB picture is never made. The colours
// are those libheif's own conversion gives. A null image when the planes are laid out otherwise
// (RGB, interleaved): libheif converts those.
QImage ShrunkRgba(const heif_image* planes, QSize atLeast);

} // namespace tessaro
