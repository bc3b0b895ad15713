#include "gui/titles/exifpictures.h"

#include "core/startup/picturelist.h"
#include "core/startup/sessiontitlefile.h"
#include "gui/editing/titlegrid.h"

namespace tessaro {

ExifPictures ExifPictures::of(const SessionTitleFile& titleFile, const PictureList& list,
                              const TitleGrid& grid) {
    return {.folder = titleFile.folder(),
            .fileNames =
                [&list] {
                    QStringList names;
                    for (const PictureRow& row : list.rows())
                        names.append(row.currentName);
                    return names;
                },
            .currentFile =
                [&list, &grid] {
                    const int row = grid.currentPictureRow();
                    return row >= 0 && row < list.count() ? list.row(row).currentName : QString();
                }};
}

} // namespace tessaro
