#include "gui/viewing/picturefetch.h"

#include <QMetaObject>

namespace tessaro {

PictureFetch::PictureFetch(QObject* parent)
    : QObject(parent) {
    m_pool.setMaxThreadCount(1);
}

// A decode that still runs finishes first; its queued result is then dropped with this object.
PictureFetch::~PictureFetch() {
    m_pool.clear();
    m_pool.waitForDone();
}

void PictureFetch::request(const QString& path, QSize bound) {
    const Request wanted{path, bound};
    if (m_latest == wanted)
        return;
    m_latest = wanted;
    m_result.reset();
    if (m_running)
        m_waiting = wanted;
    else
        start(wanted);
}

bool PictureFetch::expects(const QString& path, QSize bound) const {
    return m_latest == Request{path, bound};
}

std::optional<LoadedPicture> PictureFetch::take(const QString& path, QSize bound) {
    if (!expects(path, bound) || !m_result)
        return std::nullopt;
    std::optional<LoadedPicture> result = std::move(m_result);
    m_result.reset();
    m_latest.reset();
    return result;
}

void PictureFetch::start(const Request& request) {
    m_running = true;
    m_pool.start([this, request] {
        LoadedPicture result = PictureLoader::decode(request.path, request.bound);
        QMetaObject::invokeMethod(
            this, [this, request, result] { finished(request, result); }, Qt::QueuedConnection);
    });
}

void PictureFetch::finished(const Request& request, const LoadedPicture& result) {
    m_running = false;
    const bool latest = m_latest == request;
    if (latest)
        m_result = result;
    if (m_waiting) {
        const Request next = *m_waiting;
        m_waiting.reset();
        start(next);
    }
    if (latest)
        emit ready(request.path);
}

} // namespace tessaro
