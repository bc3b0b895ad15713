#pragma once

#include <QList>
#include <QStringView>

namespace tessaro {

inline constexpr int kMaxOccurrences = 255;

struct RResFind {
    QList<int> OccursAt; // 1-based starts, increasing
};

// The starts of the non-overlapping occurrences of `search` in `text`, found left to right,
// case-sensitive; at most kMaxOccurrences. An empty search text occurs nowhere.
RResFind FindOccurrences(QStringView text, QStringView search);

} // namespace tessaro
