/*
 * Copies each new text into the arena and keeps entries that are only views of it, so entries and
 * arena are emptied together. Adding leaves the letter index as it was: GetPicEl finds new entries
 * only after VulHulpDicTabel has run. A lookup begins with First, which sets the cursor, and Next
 * moves on from there.
 */
#include "core/dictionary/worddictionary.h"

#include <algorithm>

namespace tessaro {
namespace {

// Room for the entries of a typical session; loading reserves by the size of the file.
constexpr qsizetype kStartCapacity = 500;

} // namespace

WordDictionary::WordDictionary(DicNumber number)
    : m_number(number) {
    clear();
}

void WordDictionary::clear() {
    m_entries = {};
    m_texts.clear();
    m_duplicates.clear(kStartCapacity);
    m_entries.reserve(kStartCapacity);
    m_index.clear();
    m_count = 0;
    m_firstUnindexed = 0;
}

void WordDictionary::reserve(qsizetype entries) {
    m_entries.reserve(entries);
    m_duplicates.reserve(entries);
}

bool WordDictionary::AddToDictionary(QStringView text) {
    const QStringView kept = EntryText(text, m_number);
    if (kept.isEmpty())
        return false;
    const DuplicateTable::Place place = m_duplicates.find(kept);
    if (place.found)
        return false;

    DicLow(kept, m_low);
    const QStringView title = m_texts.add(kept);
    // An entry that is already lower-case and plain shares its text with its folded form.
    const QStringView low = m_low == kept ? title : m_texts.add(m_low);
    // The place from find() still holds, as nothing was added to the table since.
    m_duplicates.add(place, title);
    m_entries.append({title, low});
    ++m_count;
    return true;
}

void WordDictionary::VulHulpDicTabel() {
    if (m_number == DicNumber::Static) {
        // Both resets belong together: with the old start number, the loop would leave earlier
        // entries out of the emptied index.
        m_index.clear();
        m_firstUnindexed = 0;
    }
    for (int entry = m_firstUnindexed; entry < m_entries.size(); ++entry) {
        m_index.append(LetterIndex::bucketOf(m_entries[entry].DicTitleLow), entry);
    }
    m_firstUnindexed = int(m_entries.size());
    // Read only, from two threads at once.
    const QList<DicTitleRec>& entries = m_entries;
    m_index.sort([&entries](int entry) { return entries[entry].DicTitleLow; });
}

int WordDictionary::GetPicEl(PicElStep step, QStringView key, LetterCursor& cursor) const {
    if (step == PicElStep::First) {
        cursor.bucket = LetterIndex::bucketOf(key);
        const QList<int>& numbers = m_index.bucket(cursor.bucket);
        // For the key "ca", "bus" is cut to "bu" and lies below, while "cat" is cut to "ca" and
        // does not.
        const auto below = [this, n = key.size()](int entry, QStringView k) {
            return m_entries[entry].DicTitleLow.left(n) < k;
        };
        cursor.position =
            std::lower_bound(numbers.begin(), numbers.end(), key, below) - numbers.begin();
    } else {
        ++cursor.position;
    }
    const QList<int>& numbers = m_index.bucket(cursor.bucket);
    // The entry may already lie beyond the key's matches, so the caller must compare its text.
    return cursor.position < numbers.size() ? numbers[cursor.position] : -1;
}

} // namespace tessaro
