#include "core/io/regularfile.h"

#include "core/io/durablefile.h"
#include "core/io/readonly.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {
namespace {

const QString kNotRegular = QStringLiteral("Not a regular file");

} // namespace

bool isSpecialFile(const QString& path) {
    struct stat status {};
    // A path that cannot be examined, such as a missing one, counts as not special.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool refuseSpecialFile(const QString& path, QString& error) {
    if (!isSpecialFile(path))
        return false;
    error = kNotRegular;
    return true;
}

bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString& error) {
    if (mode.testFlag(QIODevice::WriteOnly) && refuseReadOnly(path, FolderChange::None, error))
        return false;
    const int access = mode.testFlag(QIODevice::WriteOnly)
                           ? (mode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY)
                           : O_RDONLY;
    // Non-blocking, so that a FIFO without a writer does not hold the open; a regular file reads
    // and writes the same either way.
    const int fd = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemErrorText(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = kNotRegular;
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const QIODevice::OpenMode kept =
        mode & (QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::Append);
    if (!file.open(fd, kept, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace tessaro
