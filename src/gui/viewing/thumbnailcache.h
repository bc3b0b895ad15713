#pragma once

#include "core/viewing/thumbnailnames.h"

#include <QImage>
#include <QString>

namespace tessaro {

// The desktop's shared thumbnail cache, read and written the way every program that shares it
// does: a PNG per picture named by the MD5 of its URI, carrying the URI (Thumb::URI) and the
// picture's modification time in seconds (Thumb::MTime). An entry is current only while both
// match the picture. Entries are written to a name of their own in the same folder and put in
// place with one rename, readable by the user alone (0600, folders 0700). The cache is a help,
// never a need: a folder that cannot be read or written only means that nothing is found or
// kept, and nothing outside the cache is ever written.
class ThumbnailCache {
public:
    explicit ThumbnailCache(QString root = SharedThumbnailRoot());

    const QString& root() const { return m_root; }

    // The cached thumbnail of the picture when it is there and current; null otherwise.
    QImage read(const QString& path, ThumbnailSize size = ThumbnailSize::Normal) const;
    // Keeps the thumbnail of the picture as its entry; false when it could not be written (no
    // file of the attempt stays behind).
    bool write(const QString& path, const QImage& thumbnail,
               ThumbnailSize size = ThumbnailSize::Normal) const;
    // The picture at from was renamed or moved to to: each current entry of from becomes the
    // entry of to (same picture, new URI); entries of from go.
    void moveEntries(const QString& from, const QString& to) const;

private:
    bool writeEntry(const QString& entry, const QString& uri, qint64 modified, QImage image) const;

    QString m_root;
};

} // namespace tessaro
