/*
 * Syncs file data and folder names to disk; only the data sync reports failure.
 */
#include "core/platform/durablefile.h"

#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace tessaro {

bool syncFileData(QFile& file) {
    // The flush comes first because fdatasync does not see bytes still in QFile's buffer.
    return file.flush() && ::fdatasync(file.handle()) == 0;
}

void syncFolderOf(const QByteArray& path) {
    // For "/a" the last slash is at 0, so one byte is kept and the folder is "/".
    const QByteArray folder = path.left(std::max<qsizetype>(path.lastIndexOf('/'), 1));
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace tessaro
