#include "core/startup/folderargument.h"

#include "core/platform/systemfacts.h"
#include "core/shell/language.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {

QString sessionFolderArgument(const QString& argument) {
    if (argument.isEmpty())
        return {};
    // A network location keeps its two leading separators, so the session refuses it.
    if (isNetworkPath(argument))
        return QString(argument).replace(u'\\', u'/');
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(argument));
    return QDir::isAbsolutePath(cleaned) ? cleaned : QDir(cleaned).absolutePath();
}

FolderArgumentState folderArgumentState(const QString& folder) {
    if (isNetworkPath(folder))
        return FolderArgumentState::Folder;
    const QFileInfo info(folder);
    if (info.isDir())
        return FolderArgumentState::Folder;
    // A dangling link is not there either.
    return info.exists() ? FolderArgumentState::NotAFolder : FolderArgumentState::Missing;
}

QString FolderArgumentMessage(FolderArgumentState state, const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    switch (state) {
    case FolderArgumentState::Missing:
        return QStringLiteral("Tessaro: Folder '") + shown +
               QStringLiteral("' does not exist, program terminated");
    case FolderArgumentState::NotAFolder:
        return text(466, "Tessaro: '%1' is not a folder, program terminated").arg(shown);
    case FolderArgumentState::Folder:
        break;
    }
    return {};
}

} // namespace tessaro
