#pragma once

#include <QList>
#include <QStringView>

#include <array>
#include <functional>

namespace tessaro {

// The entry numbers of a word dictionary in 37 buckets by the first character of their folded
// lower-case text ("a".."z", "0".."9", anything else), each bucket in increasing order of that
// text (ordinal UTF-16 order, ties in the order the entries were learned).
class LetterIndex {
public:
    static constexpr int kBuckets = 37;
    // The text of an entry number, as the index orders it.
    using LowText = std::function<QStringView(int entry)>;

    // The bucket of a folded lower-case text by its first character.
    static int bucketOf(QStringView low);

    void clear();
    // Adds an entry number to the end of its bucket; sort() puts it in place.
    void append(int bucket, int entry);
    // Puts every bucket in order again. The numbers appended since the last sort are sorted and
    // merged with the sorted numbers before them, so a few new entries cost little.
    void sort(const LowText& low);

    const QList<int>& bucket(int bucket) const { return m_buckets[bucket]; }

private:
    std::array<QList<int>, kBuckets> m_buckets;
    std::array<qsizetype, kBuckets> m_sorted{}; // length of each bucket's sorted front
};

} // namespace tessaro
