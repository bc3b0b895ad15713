#include "core/titles/videocontainer.h"

#include "core/startup/picturetypes.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <array>
#include <mutex>

namespace tessaro {
namespace {

Q_LOGGING_CATEGORY(lcVideo, "tessaro.video", QtWarningMsg)

// The container formats cameras and phones write videos in, by the library's names.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,mpegts,avi,matroska,webm";

// The library's own messages go to the program's log instead of standard error; what it says
// about a damaged file is detail for whoever looks into it.
void logToQt(void* object, int level, const char* format, va_list arguments) {
    if (level > av_log_get_level())
        return;
    thread_local int printPrefix = 1;
    std::array<char, 1024> line{};
    av_log_format_line2(object, level, format, arguments, line.data(), int(line.size()),
                        &printPrefix);
    const QString text = QString::fromUtf8(line.data()).trimmed();
    if (level <= AV_LOG_ERROR)
        qCInfo(lcVideo).noquote() << text;
    else
        qCDebug(lcVideo).noquote() << text;
}

} // namespace

void RouteFfmpegMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(logToQt);
    });
}

bool VideoContainer::handles(const QString& path) {
    return isVideoName(path);
}

VideoContainer::VideoContainer(const QString& path, std::chrono::milliseconds deadline)
    : m_deadline(std::chrono::steady_clock::now() + deadline) {
    RouteFfmpegMessages();
    if (!QFileInfo(path).isFile()) { // a pipe or a device could be read without end
        m_error = QStringLiteral("Not a plain file");
        return;
    }
    AVFormatContext* context = avformat_alloc_context();
    if (!context) {
        m_error = QStringLiteral("Out of memory");
        return;
    }
    context->interrupt_callback = {&VideoContainer::interrupted, this};
    context->probesize = kProbeBytes;
    context->format_probesize = int(kProbeBytes);
    context->max_analyze_duration =
        std::chrono::duration_cast<std::chrono::microseconds>(kProbeDuration).count();
    context->protocol_whitelist = av_strdup("file");
    context->format_whitelist = av_strdup(kFormats);
    if (!context->protocol_whitelist || !context->format_whitelist) {
        avformat_free_context(context);
        m_error = QStringLiteral("Out of memory");
        return;
    }
    // The "file:" protocol is named, so a colon in the name cannot choose another one.
    const QByteArray url = "file:" + QFile::encodeName(path);
    const int opened = avformat_open_input(&context, url.constData(), nullptr, nullptr);
    if (opened < 0) {
        m_error = errorText(opened); // the library freed the context
        return;
    }
    m_context = context;
}

VideoContainer::~VideoContainer() {
    avformat_close_input(&m_context);
}

bool VideoContainer::findStreamInfo() {
    if (!m_context)
        return false;
    const int found = avformat_find_stream_info(m_context, nullptr);
    if (found < 0) {
        m_error = errorText(found);
        return false;
    }
    return true;
}

bool VideoContainer::pastDeadline() const {
    return std::chrono::steady_clock::now() >= m_deadline;
}

QString VideoContainer::tag(const char* key) const {
    if (!m_context)
        return {};
    const AVDictionaryEntry* entry = av_dict_get(m_context->metadata, key, nullptr, 0);
    return entry ? QString::fromUtf8(entry->value).trimmed() : QString();
}

QString VideoContainer::errorText(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return QString::fromUtf8(text.data());
}

int VideoContainer::interrupted(void* container) {
    return static_cast<const VideoContainer*>(container)->pastDeadline() ? 1 : 0;
}

} // namespace tessaro
