/*
 * Builds the path from environment variables and cleans it, without creating the folder.
 */
#include "core/platform/datalocation.h"

#include <QDir>

namespace tessaro {

QString userDataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    QString base;
    // An unset variable reads as an empty string, which is not absolute, so HOME is tried next.
    if (QDir::isAbsolutePath(xdg)) {
        base = xdg;
    } else {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return {};
        base = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/Tessaro"));
}

} // namespace tessaro
