#pragma once

#include "gui/viewing/thumbnailcache.h"

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <deque>

namespace tessaro {

// The thumbnails of the picture list, made on worker threads and kept in memory for the views.
// A view asks for the pictures it shows and those just beyond; what it asked for last is made
// first, and wishes it no longer has are dropped before they begin. Finding a thumbnail never
// waits: it is there or not yet. The thumbnails kept take at most kMemoryBound bytes; the
// longest unused go first.
class ThumbnailStore : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMemoryBound = 100 * 1024 * 1024;

    // edge: the largest side of a thumbnail as shown, in device pixels.
    ThumbnailStore(ThumbnailCache cache, int edge, QObject* parent = nullptr);
    ~ThumbnailStore() override;

    const ThumbnailCache& cache() const { return m_cache; }
    int edge() const { return m_edge; }

    // The thumbnail of the picture when it is made; null before (and for a picture that cannot
    // be shown, which is not made again).
    QImage find(const QString& path) const;
    // The pictures a view wants now, the most wanted first; earlier wishes not begun are dropped.
    void want(const QStringList& paths);
    // The picture is now at to: its thumbnail and its cache entries follow it.
    void moved(const QString& from, const QString& to);
    // Lets every thumbnail begun be finished and handed over.
    void waitForWorkers();

signals:
    // The thumbnail of the picture can be found now.
    void ready(const QString& path);

private:
    void work();
    void deliver(const QString& path, const QImage& image);

    const ThumbnailCache m_cache;
    const int m_edge;
    mutable QCache<QString, QImage> m_made; // the window's thread only
    QSet<QString> m_failed;                 // pictures that cannot be shown
    QMutex m_lock;                          // guards the members below
    std::deque<QString> m_wanted;
    QSet<QString> m_busy; // wanted or being made
    int m_workers = 0;
    bool m_stopping = false;
    QThreadPool m_pool;
};

} // namespace tessaro
