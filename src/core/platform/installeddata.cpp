#include "core/platform/installeddata.h"

#include "core/io/readonly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaro {
namespace {

QString installedDataPath(const QString& programFolder, const QString& name) {
    return QDir(programFolder).filePath(QStringLiteral("../share/tessaro/") + name);
}

} // namespace

void provideOverallSettings(const QString& dataFolder) {
    static const QString kName = QStringLiteral("TessOverallSet.dat");
    if (dataFolder.isEmpty() || QFile::exists(QDir(dataFolder).filePath(kName)))
        return;
    const QString installed = installedDataPath(QCoreApplication::applicationDirPath(), kName);
    if (QFile::exists(installed) && makeFolders(dataFolder))
        QFile::copy(installed, QDir(dataFolder).filePath(kName));
}

QString programDataFolder(const QString& name, const QString& programFolder) {
    for (const QString& path :
         {QDir(programFolder).filePath(name), installedDataPath(programFolder, name)}) {
        if (QFileInfo(path).isDir())
            return QDir::cleanPath(path);
    }
    return {};
}

} // namespace tessaro
