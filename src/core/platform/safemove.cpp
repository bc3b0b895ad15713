#include "core/platform/safemove.h"

#include "core/io/durablefile.h"
#include "core/io/readonly.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The steps below report failures as errno values: 0 is success.
namespace tessaro {
namespace {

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

// A new file of this move's own in the folder of `to`; its path goes into part. The watch hears
// of every name before a file of that name is made.
int openPart(const QByteArray& to, QByteArray& part, const MoveWatch& watch) {
    const QByteArray folder = to.left(to.lastIndexOf('/') + 1);
    const QByteArray stem = folder + ".tessaro-move-" + QByteArray::number(::getpid()) + '-';
    return createExclusive(stem, S_IRUSR | S_IWUSR, part, [&watch](const QByteArray& name) {
        if (!watch.beforePart || watch.beforePart(QFile::decodeName(name)))
            return true;
        errno = ECANCELED;
        return false;
    });
}

void tell(const MoveWatch& watch, MoveStep step) {
    if (watch.after)
        watch.after(step);
}

// The buffer lies on the stack with a size the compiler knows, so a hardened build proves each
// read in its bounds when it compiles it.
int copyData(int from, int to) {
    char buffer[128 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            return 0;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (const int code = writeAll(to, QByteArrayView(buffer, got)))
            return code;
    }
}

// Copies the open source into a new file beside `to`, flushed to disk, with the source's
// permissions and times where the target file system can hold them. On failure no copy is left.
int copyBeside(int source, const struct stat& facts, const QByteArray& to, QByteArray& part,
               const MoveWatch& watch) {
    FileHandle copy(openPart(to, part, watch));
    if (!copy.isOpen())
        return errno;
    tell(watch, MoveStep::PartMade);
    int code = copyData(source, copy.get());
    if (code == 0) {
        const timespec times[2] = {facts.st_atim, facts.st_mtim};
        ::fchmod(copy.get(), facts.st_mode & 07777);
        ::futimens(copy.get(), times);
        code = ::fsync(copy.get()) == 0 ? copy.close() : errno;
    }
    if (code != 0)
        ::unlink(part.constData());
    else
        tell(watch, MoveStep::Copied);
    return code;
}

int moveAcross(const QByteArray& from, const QByteArray& to, const MoveWatch& watch) {
    const FileHandle source(::open(from.constData(), O_RDONLY | O_CLOEXEC));
    if (!source.isOpen())
        return errno;
    struct stat facts {};
    if (::fstat(source.get(), &facts) != 0)
        return errno;
    if (!S_ISREG(facts.st_mode))
        return EXDEV; // only plain files are copied between file systems
    QByteArray part;
    int code = copyBeside(source.get(), facts, to, part, watch);
    if (code != 0)
        return code;
    code = renameNoReplace(part, to);
    if (code != 0) {
        ::unlink(part.constData());
        return code;
    }
    syncFolderOf(to);
    tell(watch, MoveStep::Placed);
    if (::unlink(from.constData()) != 0) {
        // The source stays where it was, so the copy goes.
        code = errno;
        ::unlink(to.constData());
    }
    return code;
}

} // namespace

bool moveNoReplace(const QString& from, const QString& to, QString* error, const MoveWatch& watch) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // A move changes names in both folders, which a read-only folder refuses; a rename within
    // one folder looks at it once.
    const QString fromFolder = QFileInfo(from).path();
    const QString toFolder = QFileInfo(to).path();
    const bool refused = isReadOnly(fromFolder) || (toFolder != fromFolder && isReadOnly(toFolder));
    int code = refused ? EACCES : renameNoReplace(source, target);
    if (code == EXDEV)
        code = moveAcross(source, target, watch);
    if (code != 0 && error)
        *error = qt_error_string(code);
    return code == 0;
}

} // namespace tessaro
