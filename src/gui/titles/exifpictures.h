#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

class PictureList;
class SessionTitleFile;
class TitleGrid;

// The pictures the "Select Exif tags" dialog reads: every picture of the session in grid order,
// and the picture that is current in the title grid.
struct ExifPictures {
    QString folder;
    std::function<QStringList()> fileNames;
    std::function<QString()> currentFile; // empty when no picture is current

    static ExifPictures of(const SessionTitleFile& titleFile, const PictureList& list,
                           const TitleGrid& grid);
};

} // namespace tessaro
