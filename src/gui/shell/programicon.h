#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

namespace tessaro {

// The program's icon and the tiles of its mosaic, drawn in code; the splash picture's mosaic is
// made of the same tiles.

// A fixed pseudo-random value from 0 to 1 for a tile, so the mosaic looks the same every start.
double mosaicTileNoise(int column, int row);
// The colour of a tile the given share of the way from the top left (sea green) to the bottom
// right (amber), lighter as its noise is higher.
QColor mosaicTileColour(double along, double noise);

// The program's icon, size pixels square: a mosaic of tiles on black.
QImage programIcon(int size);
// The icon of the program's windows in title bars and task bars: "tessaro" of the icon theme,
// where the program's icons are installed, else the drawn icon in the theme's sizes.
QIcon programWindowIcon();

} // namespace tessaro
