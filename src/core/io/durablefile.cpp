#include "core/io/durablefile.h"

#include "core/io/readonly.h"
#include "core/io/regularfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessaro {
namespace {

const QString kShorterOnDisk = QStringLiteral("The file on the disk is shorter than its content");

// The file a path names, links followed; the path itself when nothing is there yet.
int resolveTarget(const QByteArray& path, QByteArray& target, struct stat& facts, bool& exists) {
    target = path;
    exists = ::stat(path.constData(), &facts) == 0;
    if (!exists)
        return errno == ENOENT ? 0 : errno;
    char* real = ::realpath(path.constData(), nullptr);
    if (!real)
        return errno;
    target = QByteArray(real);
    std::free(real);
    return 0;
}

// A hidden name beside the target, so that a kill leaves nothing that looks like the file.
QByteArray temporaryStem(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".new-" +
           QByteArray::number(::getpid()) + '-';
}

} // namespace

FileHandle::~FileHandle() {
    reset(-1);
}

void FileHandle::reset(int fd) {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}

int FileHandle::close() {
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0 ? 0 : errno;
}

int writeAll(int fd, QByteArrayView bytes, qint64 offset) {
    for (qsizetype done = 0; done < bytes.size();) {
        const char* from = bytes.data() + done;
        const size_t size = size_t(bytes.size() - done);
        const ssize_t put =
            offset < 0 ? ::write(fd, from, size) : ::pwrite(fd, from, size, off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        if (put == 0)
            return ENOSPC; // a regular file takes nothing only when there is no room
        done += put;
    }
    return 0;
}

int createExclusive(const QByteArray& stem, unsigned mode, QByteArray& created,
                    const std::function<bool(const QByteArray&)>& beforeCreate) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = stem + QByteArray::number(attempt);
        if (beforeCreate && !beforeCreate(created))
            return -1;
        const int fd =
            ::open(created.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool IsLeftTemporaryOf(const QString& name, const QString& target) {
    const QByteArray stem = temporaryStem(QFile::encodeName(target));
    const QByteArray bytes = QFile::encodeName(name);
    // The stem carries this process's number: the same form with any number is looked for.
    const QByteArray prefix = stem.left(stem.lastIndexOf(".new-") + 5);
    if (!bytes.startsWith(prefix))
        return false;
    const QList<QByteArray> numbers = bytes.mid(prefix.size()).split('-');
    bool isPid = false;
    bool isAttempt = false;
    const pid_t pid = numbers.size() == 2 ? numbers[0].toInt(&isPid) : 0;
    numbers.value(1).toInt(&isAttempt);
    return isPid && isAttempt && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

QString systemErrorText(int code) {
    return qt_error_string(code);
}

bool syncFileData(QFile& file) {
    return file.flush() && ::fdatasync(file.handle()) == 0;
}

void syncFolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
    const FileHandle handle(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder; the rename it follows has been done all the same.
    if (handle.isOpen())
        ::fsync(handle.get());
}

DurableFile::DurableFile(QString path)
    : m_path(std::move(path)) {}

DurableFile::~DurableFile() {
    cancel();
}

bool DurableFile::open() {
    cancel();
    m_error.clear();
    QString refused;
    if (refuseSpecialFile(m_path, refused) || refuseReadOnly(m_path, FolderChange::Name, refused))
        return fail(refused);
    struct stat facts {};
    bool exists = false;
    if (const int code = resolveTarget(QFile::encodeName(m_path), m_target, facts, exists))
        return fail(code);
    if (exists && ::access(m_target.constData(), W_OK) != 0)
        return fail(errno);
    const unsigned mode = exists ? facts.st_mode & 07777 : 0666;
    m_handle.reset(createExclusive(temporaryStem(m_target), mode, m_temporary));
    if (!m_handle.isOpen()) {
        const int code = errno;
        m_temporary.clear();
        return fail(code);
    }
    // The umask narrowed the new file's permissions; the file it replaces sets them.
    if (exists && ::fchmod(m_handle.get(), mode_t(mode)) != 0)
        return fail(errno);
    m_written = 0;
    return true;
}

bool DurableFile::write(QByteArrayView bytes) {
    if (!m_handle.isOpen())
        return fail(EBADF);
    if (const int code = writeAll(m_handle.get(), bytes))
        return fail(code);
    m_written += bytes.size();
    return true;
}

bool DurableFile::commit() {
    if (!m_handle.isOpen())
        return fail(EBADF);
    if (::fsync(m_handle.get()) != 0)
        return fail(errno);
    struct stat written {};
    if (::fstat(m_handle.get(), &written) != 0)
        return fail(errno);
    if (written.st_size != m_written)
        return fail(kShorterOnDisk);
    if (const int code = m_handle.close())
        return fail(code);
    if (std::rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    syncFolderOf(m_target);
    return true;
}

void DurableFile::cancel() {
    m_handle.reset(-1);
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

bool DurableFile::fail(int code) {
    return fail(systemErrorText(code));
}

bool DurableFile::fail(const QString& error) {
    m_error = error;
    cancel();
    return false;
}

bool DurableFile::targetHolds(QByteArrayView content) const {
    const FileHandle target(::open(m_target.constData(), O_RDONLY | O_CLOEXEC));
    struct stat facts {};
    if (!target.isOpen() || ::fstat(target.get(), &facts) != 0 || facts.st_size != content.size())
        return false;
    std::vector<char> chunk(1024 * 1024);
    for (qsizetype at = 0; at < content.size();) {
        const ssize_t got = ::read(target.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || got > content.size() - at ||
            std::memcmp(chunk.data(), content.data() + at, std::size_t(got)) != 0)
            return false;
        at += got;
    }
    return true;
}

bool writeFileDurably(const QString& path, QByteArrayView content, QString& error,
                      SameContent same) {
    DurableFile file(path);
    if (file.open()) {
        if (same == SameContent::Keep && file.targetHolds(content)) {
            file.cancel();
            return true;
        }
        if (file.write(content) && file.commit())
            return true;
    }
    error = file.errorString();
    return false;
}

} // namespace tessaro
