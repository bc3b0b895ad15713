#pragma once

#include "core/dictionary/dicrecords.h"
#include "core/dictionary/learnedfile.h"

#include <QSet>

namespace tessaro {

// A context dictionary: whole titles in file order, each once by its folded lower-case form.
class ContextDictionary : public LearnedFile<ContextDicRec> {
public:
    using LearnedFile::LearnedFile;

    // Reads the file into the list.
    bool load();
    // Empties the file and the list.
    bool empty();
    // Writes the whole file anew with the given records.
    bool rewrite(const QList<ContextDicRec>& records);
    // Takes the records the file was given elsewhere.
    void adopt(const QList<ContextDicRec>& records);

    // A record with the same folded lower-case form is there.
    bool knows(const ContextDicRec& record) const { return m_lows.contains(record.CTTitleLow); }
    // Appends the title unless a record with the same folded lower-case form is there already
    // (Known: nothing is written).
    LearnOutcome WriteContextDic(const QString& title);

private:
    void rememberAll();
    QSet<QString> m_lows;
};

} // namespace tessaro
