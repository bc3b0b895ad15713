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

quint64 LetterIndex::packedHead(QStringView text) {
    quint64 head = 0;
    for (qsizetype i = 0; i < 4; ++i)
        head = (head << 16) | (i < text.size() ? text[i].unicode() : 0);
    return head;
}

void LetterIndex::clear() {
    for (QList<int>& numbers : m_buckets)
        numbers.clear();
    m_sorted.fill(0);
}

void LetterIndex::append(int bucket, int entry) {
    m_buckets[bucket].append(entry);
}

} // namespace tessaro
