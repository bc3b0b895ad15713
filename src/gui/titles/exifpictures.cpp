/*
 * Gives the Exif dialog access to the session's pictures through functions that read the rows when
 * called, while the folder is copied once, so the SessionRows must outlive the result.
 */
#include "gui/titles/exifpictures.h"

#include "core/startup/sessionrows.h"

namespace tessaro {

ExifPictures ExifPictures::of(const SessionRows& rows, std::function<int()> currentRow) {
    return {.folder = rows.folder(),
            .fileNames =
                [&rows] {
                    QStringList names;
                    for (const PictureRow& row : rows.list().rows())
                        names.append(row.currentName);
                    return names;
                },
            .currentFile =
                [&rows, currentRow = std::move(currentRow)] {
                    // The row is checked first, so -1 or a row that no longer exists gives an
                    // empty name.
                    const int row = currentRow();
                    return rows.contains(row) ? rows.row(row).currentName : QString();
                }};
}

} // namespace tessaro
