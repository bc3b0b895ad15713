#pragma once

#include "core/places/placenaming.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

class SessionRows;

// The pictures the "Select Exif tags" dialog reads: every picture of the session in grid order,
// and the picture that is current in the title grid.
struct ExifPictures {
    QString folder;
    std::function<QStringList()> fileNames;
    std::function<QString()> currentFile; // empty when no picture is current
    PlaceNaming naming{};                 // names the place entries' example values

    // currentRow gives the row current in the title grid, -1 for none.
    static ExifPictures of(const SessionRows& rows, std::function<int()> currentRow);
};

} // namespace tessaro
