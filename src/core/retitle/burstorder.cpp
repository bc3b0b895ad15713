#include "core/retitle/burstorder.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace tessaro {
namespace {

// Sub-second digits are a decimal fraction: "5" is half a second, later than "45".
QString fractionKey(const QString& digits) {
    constexpr int kWidth = 9;
    return digits.left(kWidth).leftJustified(kWidth, u'0');
}

} // namespace

QList<int> BurstSequence(const RtitleList& titles) {
    QList<int> sequence(titles.size());
    std::iota(sequence.begin(), sequence.end(), 0);
    QHash<QString, QList<int>> bySecond; // date taken -> its titles in row order
    for (int i = 0; i < titles.size(); ++i) {
        if (titles[i].Taken && !titles[i].Taken->text.isEmpty())
            bySecond[titles[i].Taken->text].append(i);
    }
    for (const QList<int>& places : std::as_const(bySecond)) {
        if (places.size() < 2)
            continue;
        QList<int> burst = places;
        std::stable_sort(burst.begin(), burst.end(), [&](int a, int b) {
            return fractionKey(titles[a].Taken->subSecond) <
                   fractionKey(titles[b].Taken->subSecond);
        });
        for (qsizetype k = 0; k < places.size(); ++k)
            sequence[places[k]] = burst[k];
    }
    return sequence;
}

} // namespace tessaro
