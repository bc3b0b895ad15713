#include "core/platform/safemove.h"

#include "core/io/readonly.h"
#include "core/platform/durablefile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The steps below report failures as errno values: 0 is success.
namespace tessaro {
namespace {

// An open file descriptor, closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd)
        : m_fd(fd) {}
    ~FileHandle() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Closes now; a failing close means the data may not have arrived.
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// For file systems that cannot rename without replacing: a placeholder made exclusively reserves
// the name, so the rename can only replace that placeholder.
int renameOverPlaceholder(const QByteArray& from, const QByteArray& to) {
    const FileHandle placeholder(
        ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!placeholder.isOpen())
        return errno;
    if (std::rename(from.constData(), to.constData()) == 0)
        return 0;
    const int code = errno;
    ::unlink(to.constData());
    return code;
}

// A rename within one file system that fails when the target exists.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
        return renameOverPlaceholder(from, to);
    return errno;
}

// A new file of this move's own in the folder of `to`; its path goes into part.
int openPart(const QByteArray& to, QByteArray& part) {
    const QByteArray folder = to.left(to.lastIndexOf('/') + 1);
    const QByteArray stem = folder + ".tessaro-move-" + QByteArray::number(::getpid()) + '-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        part = stem + QByteArray::number(attempt);
        const int fd =
            ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int copyData(int from, int to) {
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got == 0)
            return 0;
        if (got < 0 && errno != EINTR)
            return errno;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, size_t(got - done));
            if (put < 0 && errno != EINTR)
                return errno;
            done += std::max<ssize_t>(put, 0);
        }
    }
}

// Copies the open source into a new file beside `to`, flushed to disk, with the source's
// permissions and times where the target file system can hold them. On failure no copy is left.
int copyBeside(int source, const struct stat& facts, const QByteArray& to, QByteArray& part) {
    FileHandle copy(openPart(to, part));
    if (!copy.isOpen())
        return errno;
    int code = copyData(source, copy.get());
    if (code == 0) {
        const timespec times[2] = {facts.st_atim, facts.st_mtim};
        ::fchmod(copy.get(), facts.st_mode & 07777);
        ::futimens(copy.get(), times);
        code = ::fsync(copy.get()) == 0 ? copy.close() : errno;
    }
    if (code != 0)
        ::unlink(part.constData());
    return code;
}

int moveAcross(const QByteArray& from, const QByteArray& to) {
    const FileHandle source(::open(from.constData(), O_RDONLY | O_CLOEXEC));
    if (!source.isOpen())
        return errno;
    struct stat facts {};
    if (::fstat(source.get(), &facts) != 0)
        return errno;
    if (!S_ISREG(facts.st_mode))
        return EXDEV; // only plain files are copied between file systems
    QByteArray part;
    int code = copyBeside(source.get(), facts, to, part);
    if (code != 0)
        return code;
    code = renameNoReplace(part, to);
    if (code != 0) {
        ::unlink(part.constData());
        return code;
    }
    syncFolderOf(to);
    if (::unlink(from.constData()) != 0) {
        // The source stays where it was, so the copy goes.
        code = errno;
        ::unlink(to.constData());
    }
    return code;
}

} // namespace

bool moveNoReplace(const QString& from, const QString& to, QString* error) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // A move changes names in both folders, which a read-only folder refuses.
    const bool refused = isReadOnly(QFileInfo(from).path()) || isReadOnly(QFileInfo(to).path());
    int code = refused ? EACCES : renameNoReplace(source, target);
    if (code == EXDEV)
        code = moveAcross(source, target);
    if (code != 0 && error)
        *error = qt_error_string(code);
    return code == 0;
}

} // namespace tessaro
