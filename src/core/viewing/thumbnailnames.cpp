#include "core/viewing/thumbnailnames.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace tessaro {

int thumbnailEdge(ThumbnailSize size) {
    return size == ThumbnailSize::Large ? 256 : 128;
}

QString SharedThumbnailRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/thumbnails");
}

QString ThumbnailUri(const QString& path) {
    return QString::fromLatin1(
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded(QUrl::FullyEncoded));
}

QString ThumbnailEntryPath(const QString& root, ThumbnailSize size, const QString& uri) {
    const QByteArray md5 = QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex();
    return root +
           (size == ThumbnailSize::Large ? QStringLiteral("/large/") : QStringLiteral("/normal/")) +
           QString::fromLatin1(md5) + QStringLiteral(".png");
}

} // namespace tessaro
