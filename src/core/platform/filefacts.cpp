#include "core/platform/filefacts.h"

#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace tessaro {
namespace {

constexpr qint64 kTimeToleranceMs = 2000;

// Both know the part and differ in it.
bool differ(qint64 one, qint64 other) {
    return one != 0 && other != 0 && one != other;
}

} // namespace

std::optional<FileIdentity> FileIdentity::of(const QString& path) {
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0)
        return std::nullopt;
    return FileIdentity{qint64(facts.st_dev), qint64(facts.st_ino)};
}

std::optional<FileFacts> FileFacts::of(const QString& path) {
    return PathLook::of(path).regularFacts();
}

PathLook PathLook::of(const QString& path) {
    struct stat facts {};
    if (::lstat(QFile::encodeName(path).constData(), &facts) != 0)
        return {};
    if (!S_ISREG(facts.st_mode))
        return {.kind = Kind::Other};
    return {.kind = Kind::Regular,
            .facts = {qint64(facts.st_size),
                      qint64(facts.st_mtim.tv_sec) * 1000 + facts.st_mtim.tv_nsec / 1000000,
                      qint64(facts.st_dev), qint64(facts.st_ino)}};
}

// The distance between the times is taken without overflow, whatever they are: a damaged journal
// may hold any time.
bool FileFacts::matches(const FileFacts& other) const {
    const auto [earlier, later] = std::minmax(modified, other.modified);
    return size == other.size && quint64(later) - quint64(earlier) <= quint64(kTimeToleranceMs) &&
           !differ(device, other.device) && !differ(inode, other.inode);
}

bool IsOtherThanRegularFile(const QString& path) {
    return PathLook::of(path).kind == PathLook::Kind::Other;
}

} // namespace tessaro
