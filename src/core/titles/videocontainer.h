#pragma once

#include <QString>

#include <chrono>

struct AVFormatContext;

namespace tessaro {

// Sends FFmpeg's own messages (warnings and worse) to the program's log instead of standard
// error, for every user of its libraries; once per process, later calls do nothing.
void RouteFfmpegMessages();

// A video file opened by the container library with every wait bounded: detecting the format
// and probing the streams read at most kProbeBytes and look at most kProbeDuration into the
// streams, and every read of the file checks a deadline that runs from the opening. A damaged,
// huge or endless file fails in time instead of hanging. Only plain files are read, in the
// container formats of cameras and phones, so a file can never lead the library to another
// file or to the network.
class VideoContainer {
public:
    static constexpr qint64 kProbeBytes = 2 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kProbeDuration{1000};
    static constexpr std::chrono::milliseconds kDeadline{3000};

    // Whether the file is a video by its extension.
    static bool handles(const QString& path);

    // Opens path and reads its header.
    explicit VideoContainer(const QString& path, std::chrono::milliseconds deadline = kDeadline);
    ~VideoContainer();
    VideoContainer(const VideoContainer&) = delete;
    VideoContainer& operator=(const VideoContainer&) = delete;

    // The opened container, or null when opening failed (error says why).
    AVFormatContext* context() const { return m_context; }
    const QString& error() const { return m_error; }

    // Reads into the streams until their parameters are known, for containers whose header
    // leaves them open. False (and error set) when that fails.
    bool findStreamInfo();

    // Whether the deadline has passed; every read fails from then on.
    bool pastDeadline() const;

    // The value of a tag of the container (any letter case), trimmed; empty when absent.
    QString tag(const char* key) const;

    // The library's text for one of its error codes.
    static QString errorText(int code);

private:
    static int interrupted(void* container);

    AVFormatContext* m_context = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
    QString m_error;
};

} // namespace tessaro
