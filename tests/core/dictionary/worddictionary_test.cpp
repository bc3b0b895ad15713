/*
 * Adds titles to a WordDictionary, builds its letter index with VulHulpDicTabel and checks which
 * entries the buckets list and in what order. Entries are stored in learning order; the buckets
 * hold their numbers, sorted by folded text and, where that is equal, by number. The tests read
 * the index or call GetPicEl only after VulHulpDicTabel has run on the added entries.
 */
#include "core/dictionary/worddictionary.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaro;

namespace {

QStringList lowsOfBucket(const WordDictionary& words, int bucket) {
    QStringList lows;
    for (int entry : words.letterIndex().bucket(bucket))
        lows.append(words.entries()[entry].DicTitleLow.toString());
    return lows;
}

// Shows the titles as they were learned, since the folded texts cannot tell whether "sea" or "Sea"
// comes first in a tie.
QStringList titlesOfBucket(const WordDictionary& words, int bucket) {
    QStringList titles;
    for (int entry : words.letterIndex().bucket(bucket))
        titles.append(words.entries()[entry].DicTitle.toString());
    return titles;
}

} // namespace

TEST(WordDictionary, DuplicatesAreExactTextsAfterTrimming) {
    WordDictionary words(DicNumber::Active);
    EXPECT_TRUE(words.AddToDictionary(u"Beach"));
    EXPECT_TRUE(words.AddToDictionary(u"beach")) << "case makes another entry";
    EXPECT_FALSE(words.AddToDictionary(u"Beach,")) << "the same text once trimmed";
    EXPECT_FALSE(words.AddToDictionary(u"x"));
    EXPECT_FALSE(words.AddToDictionary(u",;"));
    EXPECT_EQ(words.count(), 2);
    EXPECT_EQ(words.LastIndex(), 1);
    EXPECT_EQ(words.entries()[0].DicTitleLow, words.entries()[1].DicTitleLow);

    words.clear();
    EXPECT_EQ(words.count(), 0);
    EXPECT_EQ(words.LastIndex(), -1);
    EXPECT_TRUE(words.AddToDictionary(u"Beach")) << "clearing forgets the duplicates too";
}

TEST(WordDictionary, TheLetterIndexSortsEachBucketByFoldedTextInCodeUnitOrder) {
    WordDictionary words(DicNumber::Static);
    for (const char16_t* text : {u"sea", u"Sand", u"s_x", u"sz", u"s9", u"\u00E9t\u00E9", u"Sea",
                                 u"st", u"42nd", u"_under", u"\u00DFtrasse", u"s"})
        words.AddToDictionary(text);
    words.VulHulpDicTabel();
    // The single "s" is refused when added, as "x" is in the test above, so it is missing from the
    // expected bucket.
    const int s = LetterIndex::bucketOf(u"s");
    // "_" (U+005F) lies between the digits and the letters; ties keep the learning order
    EXPECT_EQ(titlesOfBucket(words, s),
              (QStringList{"s9", "s_x", "Sand", "sea", "Sea", "st", "sz"}));
    EXPECT_EQ(lowsOfBucket(words, LetterIndex::bucketOf(u"e")), QStringList{"ete"});
    EXPECT_EQ(lowsOfBucket(words, LetterIndex::bucketOf(u"4")), QStringList{"42nd"});
    // Neither text starts with a digit or a plain letter, which puts both in bucket 36. The
    // accents of "été" are folded away and it goes under e, but "ß" stays as it is.
    EXPECT_EQ(lowsOfBucket(words, 36), (QStringList{"_under", QStringLiteral("\u00DFtrasse")}));
}

TEST(WordDictionary, TheActiveIndexGrowsByNewEntriesInTheSameOrderAsAFullSort) {
    WordDictionary grown(DicNumber::Active);
    WordDictionary whole(DicNumber::Active); // indexed once, at the end
    // The texts all start with m and meet in one bucket, so each new batch has to find its place
    // among numbers already there. "moon" and "Moon" come from different batches and check that
    // equal folded texts still follow their numbers.
    const QStringList batches[] = {{"mole", "Mast", "mast", "moon"},
                                   {"mile", "Mast,", "mast.", "mz", "m_", "maze"},
                                   {"mole2", "Moon", "ma"}};
    for (const QStringList& batch : batches) {
        for (const QString& text : batch) {
            grown.AddToDictionary(text);
            whole.AddToDictionary(text);
        }
        grown.VulHulpDicTabel();
    }
    whole.VulHulpDicTabel();
    const int m = LetterIndex::bucketOf(u"m");
    EXPECT_EQ(titlesOfBucket(grown, m), titlesOfBucket(whole, m));
    EXPECT_TRUE(std::ranges::is_sorted(lowsOfBucket(grown, m)));
    EXPECT_EQ(grown.letterIndex().bucket(m).size(), grown.count());
}

TEST(WordDictionary, GetPicElStartsAtTheFirstEntryNotBelowTheKeyAndEndsWithMinusOne) {
    WordDictionary words(DicNumber::Static);
    for (const char16_t* text : {u"bay", u"beach", u"bead", u"bell", u"beacon"})
        words.AddToDictionary(text);
    words.VulHulpDicTabel();
    LetterCursor cursor;
    QStringList walked;
    // First places the cursor and Next moves on from it. The walk ends with the bucket, not with
    // the prefix: "bell" comes out for the key "bea", so a caller that wants only matches has to
    // test the prefix itself.
    for (int entry = words.GetPicEl(PicElStep::First, u"bea", cursor); entry >= 0;
         entry = words.GetPicEl(PicElStep::Next, u"bea", cursor))
        walked.append(words.entries()[entry].DicTitle.toString());
    EXPECT_EQ(walked, (QStringList{"beach", "beacon", "bead", "bell"}));
    EXPECT_EQ(words.GetPicEl(PicElStep::First, u"zz", cursor), -1) << "an empty bucket";
    EXPECT_EQ(words.GetPicEl(PicElStep::First, u"bz", cursor), -1) << "past every entry";
}

TEST(WordDictionary, ALargeDictionaryIsIndexedInTheSameOrderAsASmallOne) {
    // Enough entries to sort the buckets on two threads; many share their first twelve
    // characters or differ only in case, so ties and long comparisons occur.
    WordDictionary words(DicNumber::Static);
    for (int i = 0; i < 40000; ++i) {
        // 100003 is prime and larger than i, so the stems all differ and none of the 80000 texts
        // is a duplicate. The product stays below 317 million and fits an int.
        const QString stem = QString::number(i * 7919 % 100003, 36);
        words.AddToDictionary(QString(i % 3 == 0 ? "Harbour lights " : "harbour lights ") + stem);
        words.AddToDictionary(stem + QStringLiteral(" boat"));
    }
    words.VulHulpDicTabel();

    for (int bucket = 0; bucket < LetterIndex::kBuckets; ++bucket) {
        const QList<int>& numbers = words.letterIndex().bucket(bucket);
        for (qsizetype i = 1; i < numbers.size(); ++i) {
            const QStringView before = words.entries()[numbers[i - 1]].DicTitleLow;
            const QStringView after = words.entries()[numbers[i]].DicTitleLow;
            // A number listed twice in a bucket would fail here as well, and the total below
            // catches entries that were left out.
            ASSERT_TRUE(before < after || (before == after && numbers[i - 1] < numbers[i]))
                << "bucket " << bucket << " at " << i;
        }
    }
    qsizetype indexed = 0;
    for (int bucket = 0; bucket < LetterIndex::kBuckets; ++bucket)
        indexed += words.letterIndex().bucket(bucket).size();
    EXPECT_EQ(indexed, words.entries().size());
}
