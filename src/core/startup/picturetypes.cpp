/*
 * Decides by extension alone whether a name is a picture, and searches one folder, without its
 * subfolders, until the first such file turns up.
 */
#include "core/startup/picturetypes.h"

#include <QDirIterator>
#include <QFileInfo>

namespace tessaro {

const QStringList& pictureExtensions() {
    static const QStringList extensions = {
        QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".bmp"),
        QStringLiteral(".emf"), QStringLiteral(".wmf"),  QStringLiteral(".gif"),
        QStringLiteral(".ico"), QStringLiteral(".tif"),  QStringLiteral(".png")};
    return extensions;
}

bool isPictureName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "a.b.JPG" is tested as ".jpg". A name without a dot is no picture.
    return dot >= 0 && pictureExtensions().contains(fileName.sliced(dot).toLower());
}

bool FolderHoldsPictures(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        // QDir::System also lists sockets, pipes and broken links, which isFile() rejects.
        if (isPictureName(it.fileName()) && it.fileInfo().isFile())
            return true;
    }
    return false;
}

} // namespace tessaro
