#include "core/platform/foldermenuentry.h"

#include <QByteArrayList>
#include <QFile>
#include <QStandardPaths>

namespace tessaro {
namespace {

// The value of a key in the "[Desktop Entry]" group; empty when it is not there.
QByteArray valueOf(const QByteArray& entry, const QByteArray& key) {
    bool inMainGroup = false;
    for (const QByteArray& raw : entry.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inMainGroup && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

} // namespace

bool DesktopEntryOpensFolders(const QByteArray& entry) {
    // A hidden entry counts as removed; NoDisplay only keeps it out of the program menus.
    if (valueOf(entry, "Hidden") == "true")
        return false;
    return valueOf(entry, "MimeType").split(';').contains("inode/directory");
}

bool FolderMenuEntryInstalled() {
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                QLatin1String(kFolderMenuEntryName));
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) &&
           DesktopEntryOpensFolders(file.read(64 * 1024));
}

} // namespace tessaro
