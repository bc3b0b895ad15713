#include "gui/viewing/thumbnailstore.h"

#include "gui/viewing/thumbnailmaker.h"

#include <QMutexLocker>

namespace tessaro {

ThumbnailStore::ThumbnailStore(ThumbnailCache cache, int edge, QObject* parent)
    : QObject(parent)
    , m_cache(std::move(cache))
    , m_edge(edge)
    , m_made(kMemoryBound) {
    m_pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

ThumbnailStore::~ThumbnailStore() {
    {
        const QMutexLocker locker(&m_lock);
        m_stopping = true;
        m_wanted.clear();
    }
    m_pool.waitForDone();
}

QImage ThumbnailStore::find(const QString& path) const {
    const QImage* image = m_made.object(path);
    return image ? *image : QImage();
}

void ThumbnailStore::want(const QStringList& paths) {
    const QMutexLocker locker(&m_lock);
    for (const QString& dropped : m_wanted)
        m_busy.remove(dropped);
    m_wanted.clear();
    for (const QString& path : paths) {
        if (!m_made.contains(path) && !m_failed.contains(path) && !m_busy.contains(path)) {
            m_wanted.push_back(path);
            m_busy.insert(path);
        }
    }
    const int idle = m_pool.maxThreadCount() - m_workers;
    for (int i = 0; i < std::min(idle, int(m_wanted.size())); ++i) {
        ++m_workers;
        m_pool.start([this] { work(); });
    }
}

// A worker makes the most wanted thumbnail, then the next, until nothing is wanted.
void ThumbnailStore::work() {
    for (;;) {
        QString path;
        {
            const QMutexLocker locker(&m_lock);
            if (m_wanted.empty() || m_stopping) {
                --m_workers;
                return;
            }
            path = m_wanted.front();
            m_wanted.pop_front();
        }
        QImage image = ObtainThumbnail(path, m_cache).image;
        if (!image.isNull() && std::max(image.width(), image.height()) > m_edge)
            image = image.scaled(m_edge, m_edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QMetaObject::invokeMethod(
            this, [this, path, image] { deliver(path, image); }, Qt::QueuedConnection);
    }
}

void ThumbnailStore::deliver(const QString& path, const QImage& image) {
    {
        const QMutexLocker locker(&m_lock);
        m_busy.remove(path);
    }
    if (image.isNull()) {
        m_failed.insert(path);
    } else {
        m_made.insert(path, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
        emit ready(path);
    }
}

void ThumbnailStore::moved(const QString& from, const QString& to) {
    if (QImage* image = m_made.take(from))
        m_made.insert(to, image, std::max<qsizetype>(1, image->sizeInBytes()));
    m_failed.remove(from);
    m_cache.moveEntries(from, to);
}

void ThumbnailStore::waitForWorkers() {
    m_pool.waitForDone();
}

} // namespace tessaro
