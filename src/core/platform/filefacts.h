#pragma once

#include <QString>

#include <optional>

namespace tessaro {

// What tells a file apart from another one put in its place or changed since: its size and the
// time it was last modified (milliseconds since the epoch).
struct FileFacts {
    qint64 size = -1;
    qint64 modified = 0;

    // The facts of a regular file at path (links followed); nothing when there is none.
    static std::optional<FileFacts> of(const QString& path);

    // The same file as far as can be told. Times are compared to two seconds: a move to another
    // file system may round them (FAT keeps even seconds).
    bool matches(const FileFacts& other) const;
};

} // namespace tessaro
