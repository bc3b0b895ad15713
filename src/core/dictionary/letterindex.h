#pragma once

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <thread>
#include <utility>
#include <vector>

namespace tessaro {

// The entry numbers of a word dictionary in 37 buckets by the first character of their folded
// lower-case text ("a".."z", "0".."9", anything else), each bucket in increasing order of that
// text (ordinal UTF-16 order, ties in the order the entries were learned).
class LetterIndex {
public:
    static constexpr int kBuckets = 37;
    // The bucket of a folded lower-case text by its first character.
    static int bucketOf(QStringView low);

    void clear();
    // Adds an entry number to the end of its bucket; sort() puts it in place.
    void append(int bucket, int entry);
    // Puts every bucket in order again. The numbers appended since the last sort are sorted and
    // merged with the sorted numbers before them, so a few new entries cost little. low(entry)
    // gives the text an entry number is ordered by; it is called from two threads at once when
    // many entries are new (a whole dictionary loaded), each sorting its own buckets.
    template <typename LowText> void sort(LowText low) {
        if (unsortedCount() < kSortInTwoFrom) {
            for (int b = 0; b < kBuckets; ++b)
                sortBucket(b, low);
            return;
        }
        std::thread odd([this, &low] {
            for (int b = 1; b < kBuckets; b += 2)
                sortBucket(b, low);
        });
        for (int b = 0; b < kBuckets; b += 2)
            sortBucket(b, low);
        odd.join();
    }

    const QList<int>& bucket(int bucket) const { return m_buckets[bucket]; }

private:
    static constexpr qsizetype kSortInTwoFrom = 20000;

    qsizetype unsortedCount() const;

    template <typename LowText> void sortBucket(int b, const LowText& low) {
        QList<int>& numbers = m_buckets[b];
        sortTail(numbers, m_sorted[b], low);
        const auto before = [&low](int x, int y) {
            return low(x) < low(y);
        };
        std::inplace_merge(numbers.begin(), numbers.begin() + m_sorted[b], numbers.end(), before);
        m_sorted[b] = numbers.size();
    }

    // Sorts the numbers from `from` on. Most comparisons are settled by the first twelve code
    // units packed into three numbers held side by side with the entry numbers; only texts that
    // agree that far are compared whole.
    template <typename LowText>
    static void sortTail(QList<int>& numbers, qsizetype from, LowText low) {
        struct Keyed {
            Head head;
            int entry;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(numbers.size() - from);
        for (qsizetype i = from; i < numbers.size(); ++i)
            keyed.push_back({packedHead(low(numbers[i])), numbers[i]});
        // Entry numbers grow in learning order, so they break ties as a stable sort would.
        std::sort(keyed.begin(), keyed.end(), [&low](const Keyed& x, const Keyed& y) {
            if (const auto order = x.head <=> y.head; order != 0)
                return order < 0;
            if (const auto order = low(x.entry).compare(low(y.entry)); order != 0)
                return order < 0;
            return x.entry < y.entry;
        });
        for (qsizetype i = from; i < numbers.size(); ++i)
            numbers[i] = keyed[i - from].entry;
    }

    // The first code units of a text, four to a number, a shorter text padded with zeros: ordered
    // as the texts are, up to ties.
    using Head = std::array<quint64, 3>;
    static Head packedHead(QStringView text);

    std::array<QList<int>, kBuckets> m_buckets;
    std::array<qsizetype, kBuckets> m_sorted{}; // length of each bucket's sorted front
};

} // namespace tessaro
