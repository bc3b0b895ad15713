#pragma once

#include "core/shell/guidetopicrec.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaro {

// The readable source of the guide's topic files: one line per topic, its fields separated by
// tabs: number, jump topic, placement code, English title, English menu caption, Dutch title,
// Dutch menu caption. Empty lines and lines starting with "#" are comments.
struct GuideTopicSource {
    QList<GuideTopicRec> english;
    QList<GuideTopicRec> dutch;

    // The topics of the text, or nothing with the reason in error: a line of the wrong shape,
    // topics out of order, or a text longer than its field.
    static std::optional<GuideTopicSource> parse(const QString& text, QString& error);
};

} // namespace tessaro
