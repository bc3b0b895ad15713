/*
 * Seeds the per-user data folder with the installed settings file, leaving a file that is already
 * there untouched.
 */
#include "gui/startup/installeddata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tessaro {

void provideOverallSettings(const QString& dataFolder) {
    static const QString kName = QStringLiteral("TessOverallSet.dat");
    if (dataFolder.isEmpty() || QFile::exists(QDir(dataFolder).filePath(kName)))
        return;
    // Resolved from the program's own folder: /usr/bin gives
    // /usr/bin/../share/tessaro/TessOverallSet.dat.
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../share/tessaro/") + kName);
    if (QFile::exists(installed) && QDir().mkpath(dataFolder))
        QFile::copy(installed, QDir(dataFolder).filePath(kName));
}

} // namespace tessaro
