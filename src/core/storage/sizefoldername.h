#pragma once

#include <QString>

#include <functional>

namespace tessaro {

// The width in pixels a text takes in the font it is shown in.
using TextWidth = std::function<int(const QString&)>;

// Fits a folder path into maxWidth pixels: the folder names after the root are replaced by ".."
// from the left, never the last one; when that is not enough the end is cut and "..." put
// behind it. "/Pics/2007/Party" becomes "/../2007/Party", then "/../../Party".
QString SizeFolderName(const QString& path, int maxWidth, const TextWidth& width);

} // namespace tessaro
