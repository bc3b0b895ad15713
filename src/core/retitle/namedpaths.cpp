#include "core/retitle/namedpaths.h"

#include "core/shell/language.h"

#include <QDir>

#include <algorithm>

namespace tessaro {

QString NamedPaths(const QString& heading, const QStringList& paths) {
    const QString lineBreak = QStringLiteral("\r\n");
    QString message = heading;
    for (const QString& path : paths.first(std::min(paths.size(), kPathsNamed)))
        message += lineBreak + QDir::toNativeSeparators(path);
    if (paths.size() > kPathsNamed)
        message += lineBreak + text(667, "and %1 more").arg(paths.size() - kPathsNamed);
    return message;
}

} // namespace tessaro
