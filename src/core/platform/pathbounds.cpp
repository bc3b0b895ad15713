#include "core/platform/pathbounds.h"

#include <QDir>

namespace tessaro {
namespace {

QString withSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

bool IsCleanAbsolutePath(const QString& path) {
    return path.startsWith(u'/') && !path.contains(QChar(0)) && QDir::cleanPath(path) == path;
}

PathBounds::PathBounds(const QStringList& roots) {
    for (const QString& root : roots) {
        if (!root.isEmpty())
            m_roots.append(withSlash(QDir::cleanPath(root)));
    }
}

bool PathBounds::contains(const QString& path) const {
    if (!IsCleanAbsolutePath(path))
        return false;
    const QString asFolder = withSlash(path);
    for (const QString& root : m_roots) {
        if (asFolder.startsWith(root))
            return true;
    }
    return false;
}

} // namespace tessaro
