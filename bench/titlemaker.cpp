/*
 * Makes up titles from random syllables and writes them as dictionary records. All choices draw on
 * one generator with a fixed seed, so an added or reordered pick() changes the titles that follow.
 */
#include "titlemaker.h"

#include "core/dictionary/dicrecords.h"
#include "core/io/recordfile.h"

#include <QStringList>

namespace tessaro::bench {

QString TitleMaker::next() {
    QStringList words;
    for (int n = pick(2, 5); n > 0; --n)
        words.append(word());
    return words.join(u' ');
}

int TitleMaker::pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

QString TitleMaker::word() {
    static const char* const syllables[] = {"sa", "te", "ri", "lo",  "mun", "ka", "bel", "str",
                                            "ae", "no", "vi", "grä", "do",  "é",  "qu",  "zen"};
    QString text;
    // The upper bound 15 must stay the last index of syllables. At least one syllable is added, so
    // text[0] below exists.
    for (int n = pick(1, 4); n > 0; --n)
        text += QString::fromUtf8(syllables[pick(0, 15)]);
    if (pick(0, 3) == 0)
        text[0] = text[0].toUpper();
    return text;
}

bool writeWordDictionary(const QString& path, int count) {
    TitleMaker titles;
    QList<QByteArray> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.append(DicTitleFileRec{":", titles.next(), "4.0.0.0", "F"}.encode());
    return RecordFile(path, DicTitleFileRec::kSize).rewrite(records);
}

} // namespace tessaro::bench
