/*
 * Checks three steps of text preparation: CleanClipboardText puts one blank in place of each
 * unwanted character, CollapseSpaces trims the text and reduces its runs of blanks, and
 * CutAtWordEnd shortens it to a limit, splitting a word only when no blank lies within that limit.
 */
#include "core/editing/clipboardtext.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <set>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(CleanClipboardText, BlanksExactlyTheFlaggedCodes) {
    std::set<int> flagged = {34,  42,  47,  58,  63,  92,  124, 127, 129,
                             141, 143, 144, 149, 157, 160, 172, 176, 182};
    for (int code = 0; code <= 31; ++code)
        flagged.insert(code);
    for (int code = 0; code <= 255; ++code) {
        const QString cleaned = CleanClipboardText(QString(QChar(code)));
        EXPECT_EQ(cleaned, flagged.count(code) ? u" "_s : QString(QChar(code))) << code;
    }
}

TEST(CleanClipboardText, KeepsOnlyTheLettersMarksAndDigitsOfOtherScripts) {
    // Cleaning does not join blanks: the colon in the second case becomes a blank next to the one
    // already there, and both stay.
    const std::pair<QString, QString> cases[] = {
        {u"фото 2024"_s, u"фото 2024"_s},
        {u"Ελλάδα: łąka"_s, u"Ελλάδα  łąka"_s},
        {u"北京。"_s, u"北京 "_s},
        {u"e\u0301 \u0663 \U00020000"_s, u"e\u0301 \u0663 \U00020000"_s},
        {u"🎉party\u2192"_s, u" party "_s}, // a surrogate pair becomes one blank
        // Windows-1252 beyond Latin-1 is blanked as ever: letters, euro sign, quotes, dashes.
        {u"Šimon €5 “x”—y"_s, u" imon  5  x  y"_s},
    };
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(CleanClipboardText(text), cleaned) << text.toStdString();
}

TEST(CollapseSpaces, TrimsAndReducesRunsOfBlanks) {
    const std::pair<QString, QString> cases[] = {
        {u"  a   b  "_s, u"a b"_s},
        {u"\t\u0001a  \tb\r\n"_s, u"a \tb"_s}, // inner tabs are kept
        {u"   "_s, u""_s},
        {u""_s, u""_s},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CollapseSpaces(text), expected);
}

TEST(CutAtWordEnd, CutsAfterTheLastBlankWithinTheLimit) {
    // A word that ends exactly at the limit of 10 is kept whole, although its blank is the
    // eleventh character. Blanks before the cut are dropped, so "a" and a long run of blanks give
    // just "a".
    const std::pair<QString, QString> cases[] = {
        {u"abcdefghijklmno"_s, u"abcdefghij"_s},
        {u"abc defghijkl"_s, u"abc"_s},
        {u"short  "_s, u"short"_s},
        {u"abcdefghij"_s, u"abcdefghij"_s},
        {u"abcdefghij klm"_s, u"abcdefghij"_s},
        {u"abcdefghi jklm"_s, u"abcdefghi"_s},
        {u"ab cd ef gh ij"_s, u"ab cd ef"_s},
        {u"a          bcdefghijkl"_s, u"a"_s},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CutAtWordEnd(text, 10), expected) << text.toStdString();
    // The pair takes units 10 and 11, so a cut at 10 would fall in its middle; it is made after 9.
    EXPECT_EQ(CutAtWordEnd(u"abcdefghi🎉xyz", 10), u"abcdefghi"_s) << "never half a pair";
    EXPECT_EQ(CutAtWordEnd(u"abc", 0), u""_s);
    EXPECT_EQ(CutAtWordEnd(u"abc", -1), u""_s);
}
