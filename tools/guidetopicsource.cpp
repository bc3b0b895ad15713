/*
 * Turns tab-separated text into an English and a Dutch list of topic records that run in parallel.
 * Each topic line is checked for shape and number first, then topicOf builds one record per
 * language from it, sharing the jump and placement. The first bad line ends the parse without a
 * partial result.
 */
#include "guidetopicsource.h"

#include "core/io/fieldtext.h"

#include <QStringList>

namespace tessaro {
namespace {

constexpr int kFields = 7;

// The title index also selects the caption after it: 3 takes fields 3 and 4, 5 takes fields 5 and
// 6. The caller must have checked the field count.
std::optional<GuideTopicRec> topicOf(const QStringList& fields, int title, qint32 jump,
                                     QString& error) {
    const GuideTopicRec topic{.title = fields[title],
                              .jumpTopic = jump,
                              .placement = fields[2],
                              .caption = fields[title + 1]};
    if (!fieldtext::fits(topic.title, GuideTopicRec::kTitleCapacity) ||
        !fieldtext::fits(topic.caption, GuideTopicRec::kCaptionCapacity)) {
        error = QStringLiteral("too long: ") + topic.title;
        return std::nullopt;
    }
    return topic;
}

} // namespace

std::optional<GuideTopicSource> GuideTopicSource::parse(const QString& text, QString& error) {
    GuideTopicSource source;
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        bool numberOk = false;
        bool jumpOk = false;
        // A missing field reads as an empty string here, which fails the conversion instead of
        // indexing past the end.
        const int number = fields.value(0).toInt(&numberOk);
        const qint32 jump = fields.value(1).toInt(&jumpOk);
        // The count is tested first, so fields[2] is reached only when it exists.
        if (fields.size() != kFields || !numberOk || !jumpOk || fields[2].size() != 1) {
            error = QStringLiteral("not a topic line: ") + line;
            return std::nullopt;
        }
        // Numbers start at 1 without gaps: after four topics only 5 is accepted, so a repeated 4
        // or a skipped 5 is refused.
        if (number != source.english.size() + 1) {
            error = QStringLiteral("topic out of order: ") + fields[0];
            return std::nullopt;
        }
        // Both languages are tried before either is checked, so when both are too long the error
        // names the Dutch title.
        const auto english = topicOf(fields, 3, jump, error);
        const auto dutch = topicOf(fields, 5, jump, error);
        if (!english || !dutch)
            return std::nullopt;
        source.english.append(*english);
        source.dutch.append(*dutch);
    }
    return source;
}

} // namespace tessaro
