/*
 * Sorts entry numbers into buckets and packs text heads for the sorting templates in the header.
 * Numbers from append() wait behind each bucket's sorted front until sort() merges them.
 */
#include "core/dictionary/letterindex.h"

namespace tessaro {

int LetterIndex::bucketOf(QStringView low) {
    const char16_t first = low.isEmpty() ? u'\0' : low.front().unicode();
    if (first >= u'a' && first <= u'z')
        return first - u'a';
    if (first >= u'0' && first <= u'9')
        return 26 + (first - u'0');
    return kBuckets - 1;
}

LetterIndex::Head LetterIndex::packedHead(QStringView text) {
    // The first code unit lands in the highest bits, so numeric order is ordinal order: "ab" gives
    // 0x0061006200000000, then two zeros.
    Head head{};
    qsizetype at = 0;
    for (quint64& part : head) {
        for (int i = 0; i < 4; ++i, ++at)
            part = (part << 16) | (at < text.size() ? text[at].unicode() : 0);
    }
    return head;
}

qsizetype LetterIndex::unsortedCount() const {
    qsizetype unsorted = 0;
    for (int b = 0; b < kBuckets; ++b)
        unsorted += m_buckets[b].size() - m_sorted[b];
    return unsorted;
}

void LetterIndex::clear() {
    for (QList<int>& numbers : m_buckets)
        numbers.clear();
    // A length left over here would point past the emptied bucket and break the next merge.
    m_sorted.fill(0);
}

void LetterIndex::append(int bucket, int entry) {
    m_buckets[bucket].append(entry);
}

} // namespace tessaro
