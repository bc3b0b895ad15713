#pragma once

#include <QColor>

namespace tessaro {

// How well text reads on a background, measured as the web accessibility guidelines do: the
// relative luminance of sRGB colours and the ratio between two of them, from 1 to 21.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& text, const QColor& background);

// The least contrast that makes normal text readable.
inline constexpr double kReadableContrast = 4.5;

// Black or white, whichever reads better on the background.
QColor plainInkOn(const QColor& background);

} // namespace tessaro
