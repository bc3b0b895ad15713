/*
 * Pairs the list inherited from LearnedFile with a set of folded titles, so a repeated title is
 * recognised without scanning the list. Whatever replaces the list rebuilds the set afterwards,
 * even when reading or writing failed.
 */
#include "core/dictionary/contextdictionary.h"

namespace tessaro {

bool ContextDictionary::load() {
    const bool read = LearnedFile::load();
    rememberAll();
    return read;
}

bool ContextDictionary::empty() {
    return rewrite({});
}

bool ContextDictionary::rewrite(const QList<ContextDicRec>& records) {
    const bool written = replaceAll(records);
    rememberAll();
    return written;
}

void ContextDictionary::adopt(const QList<ContextDicRec>& records) {
    LearnedFile::adopt(records);
    rememberAll();
}

LearnOutcome ContextDictionary::WriteContextDic(const QString& title) {
    const ContextDicRec record = ContextDicRec::of(title);
    if (m_lows.contains(record.CTTitleLow))
        return LearnOutcome::Known;
    // With 10 records before, a count of 11 is taken as a plain append and one key is added; any
    // other count rebuilds the set.
    const qsizetype before = count();
    const LearnOutcome outcome = learn(record);
    // The file may have been changed elsewhere; then the list was read again.
    if (count() == before + 1)
        m_lows.insert(record.CTTitleLow);
    else
        rememberAll();
    return outcome;
}

void ContextDictionary::rememberAll() {
    m_lows.clear();
    for (const ContextDicRec& record : entries())
        m_lows.insert(record.CTTitleLow);
}

} // namespace tessaro
