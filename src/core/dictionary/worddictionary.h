#pragma once

#include "core/dictionary/dictext.h"
#include "core/dictionary/duplicatetable.h"
#include "core/dictionary/letterindex.h"
#include "core/dictionary/textarena.h"

#include <QList>
#include <QString>

namespace tessaro {

// One entry of a word dictionary: the text as learned and its folded lower-case form, kept by
// the dictionary until it is cleared.
struct DicTitleRec {
    QStringView DicTitle;
    QStringView DicTitleLow;
};

} // namespace tessaro

// Entries move as plain bytes when the table grows.
Q_DECLARE_TYPEINFO(tessaro::DicTitleRec, Q_RELOCATABLE_TYPE);

namespace tessaro {

// Where a lookup stands in a bucket of the letter index.
struct LetterCursor {
    int bucket = 0;
    qsizetype position = 0;
};

enum class PicElStep { First, Next };

// The entries of one word dictionary in memory, with the table that keeps out duplicates and the
// letter index that lookups walk.
class WordDictionary {
public:
    explicit WordDictionary(DicNumber number);

    DicNumber number() const { return m_number; }

    // Empties the entries, the duplicate table and the letter index; the entry count becomes 0.
    void clear();
    // Makes room for at least this many entries before the tables grow.
    void reserve(qsizetype entries);

    // Adds one entry unless its kept text is empty or already an entry (compared exactly);
    // true when it was added.
    bool AddToDictionary(QStringView text);

    // The number of entries added since the dictionary was started, as the status bar shows
    // it; the session-end merge also adds to the static one.
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }

    const QList<DicTitleRec>& entries() const { return m_entries; }
    int LastIndex() const { return int(m_entries.size()) - 1; }

    // Brings the letter index up to date: the static dictionary indexes every entry anew, the
    // active one only the entries added since; then every bucket is sorted. (An entry's folded
    // text is folded whole, its first character included.)
    void VulHulpDicTabel();
    const LetterIndex& letterIndex() const { return m_index; }

    // First: the cursor goes to the key's bucket, at its first entry whose folded text, cut to
    // the key's length, is not below the key (a binary search: entries before it cannot match).
    // Next: one entry further. The entry number there, or -1 past the bucket's end.
    int GetPicEl(PicElStep step, QStringView key, LetterCursor& cursor) const;

private:
    DicNumber m_number;
    TextArena m_texts;
    QList<DicTitleRec> m_entries;
    QString m_low; // the folded form of the text being added
    DuplicateTable m_duplicates;
    LetterIndex m_index;
    int m_count = 0;
    int m_firstUnindexed = 0;
};

} // namespace tessaro
