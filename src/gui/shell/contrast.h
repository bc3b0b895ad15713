#pragma once

#include <QColor>
#include <QList>

namespace tessaro {

// How well text reads on a background, measured as the web accessibility guidelines do: the
// relative luminance of sRGB colours and the ratio between two of them, from 1 to 21.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& text, const QColor& background);

// The least contrast that makes normal text readable.
inline constexpr double kReadableContrast = 4.5;

// Black or white, whichever reads better on the background.
QColor plainInkOn(const QColor& background);

// The colour that lies the given share of the way from b to a.
QColor blend(const QColor& a, const QColor& b, double share);

// The ink made as little darker or lighter as it takes to be readable on every background; its
// hue stays, so a red message stays red on a dark desktop.
QColor readableOn(const QColor& ink, const QList<QColor>& backgrounds);

// Greyed text: the ink moved toward the backgrounds as far as it stays readable on every one.
QColor greyedOn(const QColor& ink, const QList<QColor>& backgrounds);

} // namespace tessaro
