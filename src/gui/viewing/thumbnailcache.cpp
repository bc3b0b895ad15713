#include "gui/viewing/thumbnailcache.h"

#include "core/io/durablefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {
namespace {

const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");

// The picture's modification time in whole seconds, -1 when it is not a file.
// The file's modification time in whole seconds, as the cache's entries give it; -1 for no file.
qint64 modifiedSeconds(const QString& path) {
    struct stat facts {};
    const bool file =
        ::stat(QFile::encodeName(path).constData(), &facts) == 0 && S_ISREG(facts.st_mode);
    return file ? qint64(facts.st_mtime) : -1;
}

// Makes the folder and every missing one above it, each for the user alone.
bool makeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent == folder || !makeFolder(parent))
        return false;
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

// The entry's thumbnail when it belongs to uri and modified; null otherwise.
QImage currentEntry(const QString& entry, const QString& uri, qint64 modified) {
    if (modified < 0)
        return {};
    QImage image = QImageReader(entry, "png").read();
    bool number = false;
    if (image.text(kUriKey) != uri || image.text(kMTimeKey).toLongLong(&number) != modified ||
        !number)
        return {};
    return image;
}

QByteArray encodedPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(image) ? bytes : QByteArray();
}

} // namespace

ThumbnailCache::ThumbnailCache(QString root)
    : m_root(std::move(root)) {}

QImage ThumbnailCache::read(const QString& path, ThumbnailSize size) const {
    const QString uri = ThumbnailUri(path);
    return currentEntry(ThumbnailEntryPath(m_root, size, uri), uri, modifiedSeconds(path));
}

bool ThumbnailCache::write(const QString& path, const QImage& thumbnail, ThumbnailSize size) const {
    const qint64 modified = modifiedSeconds(path);
    if (modified < 0 || thumbnail.isNull())
        return false;
    const QString uri = ThumbnailUri(path);
    return writeEntry(ThumbnailEntryPath(m_root, size, uri), uri, modified, thumbnail);
}

bool ThumbnailCache::writeEntry(const QString& entry, const QString& uri, qint64 modified,
                                QImage image) const {
    if (!makeFolder(QFileInfo(entry).path()))
        return false;
    image.setText(kUriKey, uri);
    image.setText(kMTimeKey, QString::number(modified));
    image.setText(QStringLiteral("Software"), QStringLiteral("Tessaro"));
    const QByteArray png = encodedPng(image);
    if (png.isEmpty())
        return false;
    QByteArray temporary;
    FileHandle file(createExclusive(QFile::encodeName(entry) + ".tessaro-", 0600, temporary));
    if (!file.isOpen())
        return false;
    if (writeAll(file.get(), png) != 0 || file.close() != 0 ||
        ::rename(temporary.constData(), QFile::encodeName(entry).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

void ThumbnailCache::moveEntries(const QString& from, const QString& to) const {
    const QString oldUri = ThumbnailUri(from);
    const QString newUri = ThumbnailUri(to);
    std::optional<qint64> modified; // looked at only for a picture the cache holds
    for (const ThumbnailSize size : {ThumbnailSize::Normal, ThumbnailSize::Large}) {
        const QString oldEntry = ThumbnailEntryPath(m_root, size, oldUri);
        if (!QFileInfo::exists(oldEntry))
            continue;
        // A rename keeps the modification time: what was current for the old name is for the new.
        if (!modified)
            modified = modifiedSeconds(to);
        const QImage image = currentEntry(oldEntry, oldUri, *modified);
        if (!image.isNull())
            writeEntry(ThumbnailEntryPath(m_root, size, newUri), newUri, *modified, image);
        QFile::remove(oldEntry);
    }
}

} // namespace tessaro
