#include "core/platform/installeddata.h"

#include "core/io/durablefile.h"
#include "core/io/readonly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaro {
namespace {

QString installedDataPath(const QString& programFolder, const QString& name) {
    // For the program folder /usr/bin this gives /usr/bin/../share/tessaro/ followed by the name.
    return QDir(programFolder).filePath(QStringLiteral("../share/tessaro/") + name);
}

} // namespace

void provideOverallSettings(const QString& dataFolder) {
    static const QString kName = QStringLiteral("TessOverallSet.dat");
    if (dataFolder.isEmpty() || QFile::exists(QDir(dataFolder).filePath(kName)))
        return;
    QFile installed(installedDataPath(QCoreApplication::applicationDirPath(), kName));
    if (!installed.open(QIODevice::ReadOnly) || !makeFolders(dataFolder))
        return;
    const QByteArray content = installed.readAll();
    // A copy the disk refuses leaves no file, so the start says the file is missing and the next
    // start copies it again; a cut-short copy would stop every start for good.
    QString error;
    if (installed.error() == QFileDevice::NoError)
        writeFileDurably(QDir(dataFolder).filePath(kName), content, error);
}

QString programDataFolder(const QString& name, const QString& programFolder) {
    // The order matters: a folder beside the program wins over the installed one.
    for (const QString& path :
         {QDir(programFolder).filePath(name), installedDataPath(programFolder, name)}) {
        if (QFileInfo(path).isDir())
            return QDir::cleanPath(path);
    }
    return {};
}

} // namespace tessaro
