#pragma once

#include "gui/viewing/pictureloader.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <optional>

namespace tessaro {

// Decodes a picture on a worker thread while the window goes on, so that the pause after a row
// change overlaps the decoding: one decode at a time, a newer request replaces one still waiting
// (holding a key piles nothing up), and a result is kept only for the latest request.
class PictureFetch : public QObject {
    Q_OBJECT
public:
    explicit PictureFetch(QObject* parent = nullptr);
    ~PictureFetch() override;

    // Starts decoding path for bound, or queues it behind the decode that runs.
    void request(const QString& path, QSize bound);
    // Whether the latest request was for path and bound and has not yet been taken.
    bool expects(const QString& path, QSize bound) const;
    // The result of the latest request when it is for path and bound and finished; taken out.
    std::optional<LoadedPicture> take(const QString& path, QSize bound);

signals:
    // The latest request finished; take() gives its result.
    void ready(const QString& path);

private:
    struct Request {
        QString path;
        QSize bound;
        bool operator==(const Request&) const = default;
    };
    void start(const Request& request);
    void finished(const Request& request, const LoadedPicture& result);

    QThreadPool m_pool;
    bool m_running = false;
    std::optional<Request> m_waiting;
    std::optional<Request> m_latest;
    std::optional<LoadedPicture> m_result; // of m_latest, once finished
};

} // namespace tessaro
