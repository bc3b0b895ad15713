/*
 * Checks that a text search returns one-based start positions, without overlaps, and stops at a
 * fixed maximum.
 */
#include "core/editing/textsearch.h"

#include <QString>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(FindOccurrences, ListsNonOverlappingStartsLeftToRight) {
    // In 'aaaa' the search for 'aa' resumes behind the match at 1 and finds 3; in 'aaa' only one
    // character is left, so 1 stands alone.
    const std::tuple<QString, QString, QList<int>> cases[] = {
        {u"abcabc"_s, u"abc"_s, {1, 4}}, {u"aaaa"_s, u"aa"_s, {1, 3}}, {u"aaa"_s, u"aa"_s, {1}},
        {u"2aa"_s, u"2a"_s, {1}}, // no match made of a found place and what follows it
        {u"Abc abc"_s, u"abc"_s, {5}},   {u"abc"_s, u""_s, {}},        {u""_s, u"a"_s, {}},
        {u"ab"_s, u"abc"_s, {}},
    };
    for (const auto& [text, search, expected] : cases)
        EXPECT_EQ(FindOccurrences(text, search).OccursAt, expected)
            << text.toStdString() << " / " << search.toStdString();
}

TEST(FindOccurrences, ReportsAtMostTheFirst255) {
    const QList<int> found = FindOccurrences(QString(300, u'a'), u"a").OccursAt;
    ASSERT_EQ(found.size(), kMaxOccurrences);
    EXPECT_EQ(found.front(), 1);
    EXPECT_EQ(found.back(), kMaxOccurrences);
}
