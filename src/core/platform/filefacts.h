#pragma once

#include <QString>

#include <optional>

namespace tessaro {

// Where a file or folder lives: the file system it is on and its number there. Zero parts are
// not known.
struct FileIdentity {
    qint64 device = 0;
    qint64 inode = 0;

    // Of what the path names, links followed; nothing when nothing is there.
    static std::optional<FileIdentity> of(const QString& path);

    bool operator==(const FileIdentity&) const = default;
};

// What tells a file apart from another one put in its place or changed since: its size, the
// time it was last modified (milliseconds since the epoch) and, where known, its identity.
struct FileFacts {
    qint64 size = -1;
    qint64 modified = 0;
    qint64 device = 0; // 0: not known (a journal of an older version)
    qint64 inode = 0;  // 0: not known (a copy to another file system gets a new one)

    // The facts of the regular file at path itself: a link is not followed, and a folder, a link
    // or a special file has none, nor has a path where nothing is.
    static std::optional<FileFacts> of(const QString& path);

    // The same file as far as can be told: the same size and time, and the same device and
    // inode where both know them. Times are compared to two seconds: a move to another file
    // system may round them (FAT keeps even seconds).
    bool matches(const FileFacts& other) const;
};

// What a path names itself, a link not followed, from one look at it.
struct PathLook {
    enum class Kind {
        Nothing, // nothing is at the path
        Regular, // a regular file, with its facts
        Other,   // a folder, a link (even a broken one) or a special file
    };
    Kind kind = Kind::Nothing;
    FileFacts facts{};

    static PathLook of(const QString& path);
    std::optional<FileFacts> regularFacts() const {
        return kind == Kind::Regular ? std::optional(facts) : std::nullopt;
    }
};

// Something is at path (a link, even a broken one, too) that is no regular file.
bool IsOtherThanRegularFile(const QString& path);

} // namespace tessaro
