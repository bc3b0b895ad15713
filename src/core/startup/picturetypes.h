#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

// The picture file types the program works with, as lower-case extensions with their dot.
const QStringList& pictureExtensions();

// Whether a file name has one of the picture extensions (compared in lower case).
bool isPictureName(const QString& fileName);

// Whether the folder directly holds a file (not a folder) of a picture type.
bool FolderHoldsPictures(const QString& folder);

} // namespace tessaro
