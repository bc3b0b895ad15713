/*
 * Checks the search for a text anywhere inside the known titles, and the texts that show its
 * counts. FillPnlHist goes through the active titles, then the free texts, then the static titles,
 * and adds a line with the positions for each hit until the maximum is reached. ContextHits also
 * carries the counts, which ContextCountsText turns into the panel's counter strip, while
 * EntriesText serves the status bar.
 */
#include "core/dictionary/contextsearch.h"
#include "core/dictionary/dictionarymessages.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// ContextDicRec::of also fills the folded form of the title, so the records are made the same way
// as elsewhere instead of by hand.
QList<ContextDicRec> records(const QStringList& titles) {
    QList<ContextDicRec> list;
    for (const QString& title : titles)
        list.append(ContextDicRec::of(title));
    return list;
}

QStringList texts(const ContextHits& hits) {
    QStringList lines;
    for (const ContextLine& line : hits.lines)
        lines.append(line.text);
    return lines;
}

} // namespace

// Matching ignores case and accents, but a line shows the title as it was written. A free text
// that is found is listed as Active.
TEST(ContextSearch, ActiveTitlesThenNewFreeTextsThenStaticTitlesEachInOrder) {
    const QList<ContextDicRec> active = records({"Beach at dawn", "Harbour", "Old beach hut"});
    const QStringList freeTexts = {"", "Beach at dawn", "Beach party", "Dog"};
    const QList<ContextDicRec> staticDic = records({"Beach", "City", "B\u00C9ACH bar"});
    const ContextHits hits =
        FillPnlHist(QStringLiteral("BEACH"), active, freeTexts, staticDic, 500);
    // Positions count from 1: in "Old beach hut" the match starts at the fifth character.
    EXPECT_EQ(hits.lines, (QList<ContextLine>{{"Beach at dawn", DicNumber::Active, {1}},
                                              {"Old beach hut", DicNumber::Active, {5}},
                                              {"Beach party", DicNumber::Active, {1}},
                                              {"Beach", DicNumber::Static, {1}},
                                              {"B\u00C9ACH bar", DicNumber::Static, {1}}}));
    // three active records and the two free texts that were neither empty nor listed
    EXPECT_EQ(hits.examined, 5);
    // The static count is the number of records, so "City" is included although it does not match.
    EXPECT_EQ(hits.staticRecords, 3);
}

TEST(ContextSearch, EveryOccurrenceIsMarkedAndTheMaximumStopsTheSearch) {
    const QList<ContextDicRec> active = records({"sea sea sea", "seaside", "no"});
    const ContextHits all = FillPnlHist(QStringLiteral("sea"), active, {"sea view"}, {}, 500);
    EXPECT_EQ(all.lines.front().occursAt, (QList<int>{1, 5, 9}));
    EXPECT_EQ(texts(all), (QStringList{"sea sea sea", "seaside", "sea view"}));

    // The two active hits fill the list, so neither the third record "no" nor the free text is
    // looked at.
    const ContextHits two = FillPnlHist(QStringLiteral("sea"), active, {"sea view"}, {}, 2);
    EXPECT_EQ(texts(two), (QStringList{"sea sea sea", "seaside"}));
    EXPECT_EQ(two.examined, 2) << "nothing is examined once the list is full";
}

TEST(ContextSearch, NothingFoundListsNothing) {
    const ContextHits hits =
        FillPnlHist(QStringLiteral("zebra"), records({"Beach"}), {"Dog"}, records({"Cat"}), 500);
    EXPECT_TRUE(hits.lines.isEmpty());
    // An empty text would occur in every title; it must list nothing instead.
    EXPECT_TRUE(FillPnlHist(QString(), records({"Beach"}), {}, {}, 500).lines.isEmpty());
}

// The counts are set directly, so the wording is tested without a search. Both forms start with a
// blank, which is part of the expected text.
TEST(ContextSearch, TheCounterStripNamesBothCountsLongOrShort) {
    ContextHits hits;
    hits.examined = 3;
    hits.staticRecords = 120;
    EXPECT_EQ(ContextCountsText(hits, true), " Active : 3, Static : 120");
    EXPECT_EQ(ContextCountsText(hits, false),
              " Entries in Active dictionary : 3, entries in Static dictionary : 120");
    EXPECT_EQ(ContextPanelCaption(), " Context dictionary");
    EXPECT_EQ(NoContextHitsMessage(), "No hits in Context dictionary");
}

TEST(ContextSearch, TheStatusBarHighlightsTheCountersUpToTheFirstComma) {
    const QString entries = EntriesText(12, 3400);
    EXPECT_EQ(entries, " Entries in Active dictionary : 12, entries in Static dictionary : 3400");
    // The highlight includes the comma: 35 characters here. It has to be worked out from the text,
    // since a longer active count moves the comma to the right.
    EXPECT_EQ(entries.left(EntriesHighlightLength(entries)), " Entries in Active dictionary : 12,");
}
