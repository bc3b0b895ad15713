/*
 * Checks the list of completions offered for a word being typed. Vulmemo folds the word into a
 * key, takes matching entries from the active dictionary and then from the static one, and stops
 * at a maximum. It also reports whether the word is already complete. The dictionaries are built
 * in memory by dictionaryOf, and the last test compares the results with a plain walk through the
 * letter buckets.
 */
#include "core/dictionary/completionlookup.h"
#include "core/dictionary/worddictionary.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// VulHulpDicTabel comes after the last word has been added and before any lookup, so keep that
// order when adding words here.
WordDictionary dictionaryOf(DicNumber number, const QStringList& texts) {
    WordDictionary words(number);
    for (const QString& text : texts)
        words.AddToDictionary(text);
    words.VulHulpDicTabel();
    return words;
}

QStringList texts(const CompletionList& list) {
    QStringList lines;
    for (const Completion& line : list.lines)
        lines.append(line.text);
    return lines;
}

} // namespace

// Index order is that of the folded lower-case text, so "Sand" precedes "sunset" although it was
// added later, and case does not group the entries.
TEST(CompletionLookup, ActiveMatchesComeFirstThenStaticOnesEachInIndexOrder) {
    const WordDictionary active = dictionaryOf(DicNumber::Active, {"sunset", "Sand", "tree"});
    const WordDictionary staticDic =
        dictionaryOf(DicNumber::Static, {"sea", "sky", "Sail", "tree"});
    const CompletionList list = Vulmemo(u"S", active, staticDic, 500);
    EXPECT_EQ(list.lines, (QList<Completion>{{"Sand", DicNumber::Active},
                                             {"sunset", DicNumber::Active},
                                             {"Sail", DicNumber::Static},
                                             {"sea", DicNumber::Static},
                                             {"sky", DicNumber::Static}}));
    // The first line is "Sand", not the typed "S", so there is still something to complete.
    EXPECT_FALSE(list.complete);
}

TEST(CompletionLookup, TheMaximumCutsTheListAfterTheActiveMatches) {
    QStringList activeTexts, staticTexts;
    for (int i = 0; i < 5; ++i)
        activeTexts.append(QStringLiteral("pa%1").arg(i));
    // Two digits with a leading zero make text order equal number order; without the padding
    // "pb10" would sort before "pb2".
    for (int i = 0; i < 20; ++i)
        staticTexts.append(QStringLiteral("pb%1").arg(i, 2, 10, QChar(u'0')));
    const WordDictionary active = dictionaryOf(DicNumber::Active, activeTexts);
    const WordDictionary staticDic = dictionaryOf(DicNumber::Static, staticTexts);
    const CompletionList list = Vulmemo(u"p", active, staticDic, 10);
    EXPECT_EQ(texts(list), (QStringList{"pa0", "pa1", "pa2", "pa3", "pa4", "pb00", "pb01", "pb02",
                                        "pb03", "pb04"}));
    // Three is less than the five active matches, so the cut falls inside them and the static
    // dictionary adds nothing.
    EXPECT_EQ(texts(Vulmemo(u"p", active, staticDic, 3)), (QStringList{"pa0", "pa1", "pa2"}));
}

// Only the line listed just before counts as a neighbour. In the third case "beacon" stands
// between the two, so the static "beach" is listed again. Where two do collapse, the first one met
// keeps its spelling.
TEST(CompletionLookup, CaseVariantsNextToEachOtherAreListedOnce) {
    const struct {
        QStringList active;
        QStringList statics;
        QStringList listed;
    } cases[] = {
        {{"Beach"}, {"beach"}, {"Beach"}}, // the active list ends where the static one starts
        {{"Beach", "beach"}, {}, {"Beach"}},
        {{"Beach", "beacon"}, {"beach"}, {"Beach", "beacon", "beach"}}, // not adjacent
        {{"\u00C9cole"}, {"ecole"}, {"\u00C9cole"}},
    };
    for (const auto& c : cases) {
        const WordDictionary active = dictionaryOf(DicNumber::Active, c.active);
        const WordDictionary staticDic = dictionaryOf(DicNumber::Static, c.statics);
        // Both letters are looked up so that one table can hold the b words and the e words; the
        // letter without matches adds no lines.
        EXPECT_EQ(texts(Vulmemo(u"b", active, staticDic, 500)) +
                      texts(Vulmemo(u"e", active, staticDic, 500)),
                  c.listed);
    }
}

TEST(CompletionLookup, TheKeyIsFoldedSoAccentedAndPlainEntriesMatchEitherWay) {
    const WordDictionary active = dictionaryOf(DicNumber::Active, {"\u00E9clair", "ecrou", "edam"});
    const WordDictionary staticDic = dictionaryOf(DicNumber::Static, {"\u00C9CHO", "\u00E8cart"});
    for (const char16_t* typed : {u"\u00E9c", u"ec", u"\u00C9C"}) {
        EXPECT_EQ(texts(Vulmemo(typed, active, staticDic, 500)),
                  (QStringList{"\u00E9clair", "ecrou", "\u00E8cart", "\u00C9CHO"}));
    }
}

// The comparison with the first line ignores case, so "QUICK" and "quick" are both complete with
// "Quick", even though "quicker" is listed below it. An empty word lists nothing instead of the
// whole dictionary.
TEST(CompletionLookup, CompleteWhenNothingMatchesOrTheFirstLineIsTheWord) {
    const WordDictionary active = dictionaryOf(DicNumber::Active, {"Quick", "quicker"});
    const WordDictionary staticDic = dictionaryOf(DicNumber::Static, {});
    const struct {
        const char16_t* word;
        bool complete;
        int lines;
    } cases[] = {
        {u"", true, 0},      {u"qu", false, 2}, {u"QUICK", true, 2},
        {u"quick", true, 2}, {u"zz", true, 0},
    };
    for (const auto& c : cases) {
        const CompletionList list = Vulmemo(c.word, active, staticDic, 500);
        EXPECT_EQ(list.complete, c.complete) << QString::fromUtf16(c.word).toStdString();
        EXPECT_EQ(list.lines.size(), c.lines);
    }
}

// The binary search must list exactly what walking the whole bucket lists.
TEST(CompletionLookup, ListsWhatAWalkThroughTheWholeBucketLists) {
    // Builds 4 x 7 x 4 = 112 words, among them equal ones ("a" + "a" and "a" + "" + "a") and many
    // that differ just in case or accent.
    QStringList pool;
    for (const char16_t* a : {u"a", u"A", u"\u00E1", u"b"})
        for (const char16_t* b : {u"", u"a", u"_", u"9", u"ab", u"B", u"\u00E0"})
            for (const char16_t* c : {u"", u"x", u"a", u"-"})
                pool.append(QString::fromUtf16(a) + QString::fromUtf16(b) + QString::fromUtf16(c));
    const WordDictionary active = dictionaryOf(DicNumber::Active, pool.mid(0, pool.size() / 2));
    // The active half takes words 0 to 55 and the static part starts at 37, so words 37 to 55 are
    // in both and the step from one dictionary to the other is tested for duplicates.
    const WordDictionary staticDic = dictionaryOf(DicNumber::Static, pool.mid(pool.size() / 3));
    for (const QString& word : pool) {
        const QString key = CompletionKey(word);
        QStringList walked;
        // Declared outside the loop over the dictionaries on purpose of the rule tested above: the
        // first static match is also compared with the last active one.
        QString lastLow;
        for (const WordDictionary* words : {&active, &staticDic}) {
            for (int entry : words->letterIndex().bucket(LetterIndex::bucketOf(key))) {
                const DicTitleRec& rec = words->entries()[entry];
                // An entry shorter than the key gives its whole text here, which then sorts below
                // the key and is passed over.
                const QStringView head = rec.DicTitleLow.left(key.size());
                // Leaving early relies on the bucket being in folded order: once a beginning sorts
                // above the key, no later entry can match.
                if (head > QStringView(key))
                    break;
                if (head == QStringView(key) && rec.DicTitleLow != lastLow) {
                    walked.append(rec.DicTitle.toString());
                    lastLow = rec.DicTitleLow.toString();
                }
            }
        }
        // The maximum of 500 cannot cut the list, as the two dictionaries together get 56 + 75 =
        // 131 words.
        EXPECT_EQ(texts(Vulmemo(word, active, staticDic, 500)), walked) << word.toStdString();
    }
}
