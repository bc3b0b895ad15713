#include "core/platform/filefacts.h"

#include <QFileInfo>

#include <algorithm>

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

// The distance between the times is taken without overflow, whatever they are: a damaged journal
// may hold any time.
bool FileFacts::matches(const FileFacts& other) const {
    const auto [earlier, later] = std::minmax(modified, other.modified);
    return size == other.size && quint64(later) - quint64(earlier) <= quint64(kTimeToleranceMs);
}

} // namespace tessaro
