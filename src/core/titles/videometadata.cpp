#include "core/titles/videometadata.h"

#include "core/titles/videocontainer.h"

#include <QRegularExpression>
#include <QTimeZone>

extern "C" {
#include <libavformat/avformat.h>
}

namespace tessaro {
namespace {

// The first of the tags that the container holds, else empty.
QString firstTag(const VideoContainer& container, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (QString value = container.tag(key); !value.isEmpty())
            return value;
    }
    return {};
}

// A phone's own creation date carries the recording's offset; the container's creation time
// (the movie's, else its first stream's) is in UTC.
QDateTime recordedAt(const VideoContainer& container) {
    const QDateTime own = RecordingTime(container.tag("com.apple.quicktime.creationdate"));
    if (own.isValid())
        return own;
    QDateTime created = RecordingTime(container.tag("creation_time"));
    const AVFormatContext* context = container.context();
    for (unsigned i = 0; !created.isValid() && i < context->nb_streams; ++i) {
        const AVDictionaryEntry* entry =
            av_dict_get(context->streams[i]->metadata, "creation_time", nullptr, 0);
        if (entry)
            created = RecordingTime(QString::fromUtf8(entry->value));
    }
    return created;
}

} // namespace

VideoFacts ReadVideoFacts(const QString& path) {
    const VideoContainer container(path);
    if (!container.context())
        return {};
    return {
        .recorded = recordedAt(container),
        .make =
            firstTag(container, {"com.apple.quicktime.make", "make", "com.android.manufacturer"}),
        .model = firstTag(container, {"com.apple.quicktime.model", "model", "com.android.model"})};
}

QDateTime RecordingTime(const QString& text) {
    static const QRegularExpression kDate(QStringLiteral(
        R"(^(\d{4})-(\d\d)-(\d\d)[T ](\d\d):(\d\d):(\d\d)(?:[.,]\d+)?\s*(Z|([+-])(\d\d):?(\d\d))?$)"));
    const QRegularExpressionMatch match = kDate.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const auto number = [&match](int group) {
        return match.captured(group).toInt();
    };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid())
        return {};
    const QString zone = match.captured(7);
    if (zone.isEmpty())
        return QDateTime(date, time);
    if (zone == u"Z")
        return QDateTime(date, time, QTimeZone::utc()).toLocalTime();
    const int sign = match.captured(8) == u"-" ? -1 : 1;
    const QTimeZone offset(sign * (number(9) * 3600 + number(10) * 60));
    if (number(10) > 59 || !offset.isValid())
        return {};
    return QDateTime(date, time, offset);
}

} // namespace tessaro
