#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

// The folders files may be moved in: each root and every folder below it, as the paths are
// written. A path that climbs out with "..", or is relative, lies in none.
class PathBounds {
public:
    // Empty roots bound nothing.
    explicit PathBounds(const QStringList& roots);

    // The path is absolute, holds no ".", ".." or empty level, and lies in a root or below one.
    bool contains(const QString& path) const;

private:
    QStringList m_roots; // cleaned, each ending in "/"
};

// The path is absolute and every level of it is a name: no ".", ".." or empty level.
bool IsCleanAbsolutePath(const QString& path);

} // namespace tessaro
