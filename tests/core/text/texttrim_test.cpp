/*
 * Checks the small helpers that take characters off a text: trimming at its ends, deleting one by
 * position and cutting a number from each side.
 */
#include "core/text/texttrim.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(Trimming, RemovesOnlyTheStatedCharacters) {
    using Trim = QString (*)(QStringView);
    // The helpers share one signature, so a single table can drive them all. A tab is no blank to
    // them and stops the trimming. StripLeadingDots takes dots and blanks in any mix, and
    // TrimPunctuation leaves signs inside the text, as in "a.b".
    const std::tuple<Trim, QString, QString> cases[] = {
        {TrimTrailingSpaces, u"  a b  "_s, u"  a b"_s},
        {TrimTrailingSpaces, u"\ta\t "_s, u"\ta\t"_s},
        {TrimTrailingSpaces, u"   "_s, u""_s},
        {TrimSpaces, u"  a b  "_s, u"a b"_s},
        {TrimSpaces, u"\t a \t"_s, u"\t a \t"_s},
        {StripLeadingDots, u". .jpg"_s, u"jpg"_s},
        {StripLeadingDots, u"..a.b. "_s, u"a.b. "_s},
        {StripLeadingDots, u" . "_s, u""_s},
        {TrimPunctuation, u"..word;, "_s, u"word"_s},
        {TrimPunctuation, u":a.b,"_s, u"a.b"_s},
        {TrimPunctuation, u",;: ."_s, u""_s},
        {TrimPunctuation, u"!a?"_s, u"!a?"_s},
    };
    for (const auto& [trim, text, expected] : cases)
        EXPECT_EQ(trim(text), expected) << text.toStdString();
}

TEST(IsPunctuation, HoldsForTheFiveSeparators) {
    for (char16_t code = 0; code < 0x3000; ++code) {
        // The view ends before the literal's closing null, so code 0 is expected to be no
        // punctuation.
        const bool expected = QStringView(u".,;: ").contains(QChar(code));
        EXPECT_EQ(IsPunctuation(QChar(code)), expected) << int(code);
    }
}

TEST(DeleteCharAt, RemovesOneCharacterInsideTheText) {
    // Positions count from 1, so 1 removes the "a". Those outside the text, here 0, 4 and -1,
    // change nothing.
    const std::tuple<QString, int, QString> cases[] = {
        {u"abc"_s, 1, u"bc"_s},  {u"abc"_s, 2, u"ac"_s},  {u"abc"_s, 3, u"ab"_s},
        {u"abc"_s, 0, u"abc"_s}, {u"abc"_s, 4, u"abc"_s}, {u"abc"_s, -1, u"abc"_s},
        {u""_s, 1, u""_s},
    };
    for (const auto& [text, position, expected] : cases)
        EXPECT_EQ(DeleteCharAt(text, position), expected) << position;
}

TEST(CutCharacters, CutsFromBothEnds) {
    // Negative counts work as zero. When both counts together reach past the length, as 4 and 4 do
    // for six characters, the result is empty.
    const std::tuple<QString, int, int, QString> cases[] = {
        {u"abcdef"_s, 2, 1, u"cde"_s},      {u"abcdef"_s, 0, 0, u"abcdef"_s},
        {u"abcdef"_s, 0, 2, u"abcd"_s},     {u"abcdef"_s, 6, 0, u""_s},
        {u"abcdef"_s, 4, 4, u""_s},         {u"abcdef"_s, 99, 1, u""_s},
        {u"abcdef"_s, -1, -2, u"abcdef"_s}, {u""_s, 1, 1, u""_s},
    };
    for (const auto& [text, leading, trailing, expected] : cases)
        EXPECT_EQ(CutCharacters(text, leading, trailing), expected) << leading << " " << trailing;
}
