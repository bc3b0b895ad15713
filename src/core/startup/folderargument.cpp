#include "core/startup/folderargument.h"

#include "core/platform/systemfacts.h"

#include <QDir>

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

QString MissingFolderMessage(const QString& folder) {
    return QStringLiteral("Tessaro: Folder '") + QDir::toNativeSeparators(folder) +
           QStringLiteral("' does not exist, program terminated");
}

} // namespace tessaro
