/*
 * Takes a file's size and modification time as a snapshot that can be compared with a later one.
 */
#include "core/platform/filefacts.h"

#include <QFileInfo>

#include <cstdlib>

namespace tessaro {
namespace {

constexpr qint64 kTimeToleranceMs = 2000;

} // namespace

std::optional<FileFacts> FileFacts::of(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    return FileFacts{file.size(), file.lastModified().toMSecsSinceEpoch()};
}

bool FileFacts::matches(const FileFacts& other) const {
    // With equal sizes, times 5000 and 7000 match, while 5000 and 7001 do not.
    return size == other.size && std::llabs(modified - other.modified) <= kTimeToleranceMs;
}

} // namespace tessaro
