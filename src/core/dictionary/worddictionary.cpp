#include "core/dictionary/worddictionary.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr qsizetype kActiveCapacity = 500;
constexpr qsizetype kStaticCapacity = 100000;

} // namespace

WordDictionary::WordDictionary(DicNumber number)
    : m_number(number) {
    clear();
}

void WordDictionary::clear() {
    const qsizetype capacity = m_number == DicNumber::Static ? kStaticCapacity : kActiveCapacity;
    m_entries.clear();
    m_entries.reserve(capacity);
    m_duplicates.clear(capacity);
    m_index.clear();
    m_count = 0;
    m_firstUnindexed = 0;
}

bool WordDictionary::AddToDictionary(QStringView text) {
    const QStringView kept = EntryText(text, m_number);
    if (kept.isEmpty())
        return false;
    const DuplicateTable::Place place = m_duplicates.find(kept);
    if (place.found)
        return false;

    QString low = DicLow(kept);
    // An entry that is already lower-case and plain shares its text with its folded form.
    QString title = low == kept ? low : kept.toString();
    m_duplicates.add(place, title);
    m_entries.append({std::move(title), std::move(low)});
    ++m_count;
    return true;
}

void WordDictionary::VulHulpDicTabel() {
    if (m_number == DicNumber::Static) {
        m_index.clear();
        m_firstUnindexed = 0;
    }
    for (int entry = m_firstUnindexed; entry < m_entries.size(); ++entry) {
        m_index.append(LetterIndex::bucketOf(m_entries[entry].DicTitleLow), entry);
    }
    m_firstUnindexed = int(m_entries.size());
    m_index.sort([this](int entry) { return QStringView(m_entries[entry].DicTitleLow); });
}

int WordDictionary::GetPicEl(PicElStep step, QStringView key, LetterCursor& cursor) const {
    if (step == PicElStep::First) {
        cursor.bucket = LetterIndex::bucketOf(key);
        const QList<int>& numbers = m_index.bucket(cursor.bucket);
        const auto below = [this, n = key.size()](int entry, QStringView k) {
            return QStringView(m_entries[entry].DicTitleLow).left(n) < k;
        };
        cursor.position =
            std::lower_bound(numbers.begin(), numbers.end(), key, below) - numbers.begin();
    } else {
        ++cursor.position;
    }
    const QList<int>& numbers = m_index.bucket(cursor.bucket);
    return cursor.position < numbers.size() ? numbers[cursor.position] : -1;
}

} // namespace tessaro
