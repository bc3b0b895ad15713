/*
 * Checks the caret-based word helpers of a text field: the last word, the case of an initial,
 * jumps between words, the previous word's end and the word selection. They work on a text and a
 * zero-based caret that lies between characters, and return a new text, a position or a range.
 * Only the space divides words, so a tab belongs to the word around it. Carets outside the text
 * act as if placed at its nearer end.
 */
#include "core/editing/textwords.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(LastWord, TakesTheCharactersAfterTheLastBlank) {
    // A text ending in a blank gives an empty last word, as nothing follows that blank.
    const std::pair<QString, QString> cases[] = {{u""_s, u""_s},     {u"abc"_s, u"abc"_s},
                                                 {u"a b "_s, u""_s}, {u"one two"_s, u"two"_s},
                                                 {u" x"_s, u"x"_s},  {u"a\tb"_s, u"a\tb"_s}};
    for (const auto& [text, last] : cases)
        EXPECT_EQ(LastWord(text), last) << text.toStdString();
}

TEST(ChangeInitialCase, ChangesTheFirstCharacterOfTheWordAtTheCaret) {
    struct Case {
        QString text;
        InitialCase mode;
        int caret;
        QString expected;
    };
    // Caret 5 in 'hello ab' touches the end of 'hello' and picks that word, while caret 6 touches
    // the start of 'ab'. With a blank on both sides, as at caret 2 in 'a  b', or behind a final
    // blank, there is no word and the text comes back unchanged.
    const Case cases[] = {
        {u"hello ab"_s, InitialCase::Upper, 7, u"hello Ab"_s},
        {u"hello ab"_s, InitialCase::Upper, 8, u"hello Ab"_s},
        {u"hello ab"_s, InitialCase::Upper, 6, u"hello Ab"_s}, // just before the word
        {u"hello ab"_s, InitialCase::Upper, 5, u"Hello ab"_s},
        {u"hello ab"_s, InitialCase::Upper, 0, u"Hello ab"_s},
        {u"Hello Ab"_s, InitialCase::Lower, 3, u"hello Ab"_s},
        {u"a  b"_s, InitialCase::Upper, 2, u"a  b"_s}, // on a run of blanks
        {u"ab "_s, InitialCase::Upper, 3, u"ab "_s},
        {u""_s, InitialCase::Upper, 0, u""_s},
        {u"hello ab"_s, InitialCase::Upper, 99, u"hello Ab"_s},
        {u"hello ab"_s, InitialCase::Upper, -4, u"Hello ab"_s},
        {u"\u00e9t\u00e9"_s, InitialCase::Upper, 1, u"\u00c9t\u00e9"_s},
        {u"\u00ff"_s, InitialCase::Upper, 1, u"\u0178"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeInitialCase(c.text, c.mode, c.caret), c.expected)
            << c.text.toStdString() << " caret " << c.caret;
}

TEST(ChangeInitialCase, ChangesOtherScriptsByUnicodeRules) {
    struct Case {
        QString text;
        InitialCase mode;
        QString expected;
    };
    // A letter outside the basic plane takes two UTF-16 units, and changing one unit alone would
    // break it. Characters without a capital of a single letter stay as they are. The caret is 0
    // for the whole table.
    const Case cases[] = {
        {u"фото дня"_s, InitialCase::Upper, u"Фото дня"_s},
        {u"Ελλάδα"_s, InitialCase::Lower, u"ελλάδα"_s},
        {u"άλφα"_s, InitialCase::Upper, u"Άλφα"_s},
        {u"łąka"_s, InitialCase::Upper, u"Łąka"_s},
        {u"\U00010428x"_s, InitialCase::Upper, u"\U00010400x"_s}, // a surrogate pair, whole
        {u"🎉party"_s, InitialCase::Upper, u"🎉party"_s},
        {u"ﬁne"_s, InitialCase::Upper, u"ﬁne"_s}, // its capital is two letters
        // The capital of the micro sign is Greek, beyond Windows-1252: the sign stays.
        {u"µm"_s, InitialCase::Upper, u"µm"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeInitialCase(c.text, c.mode, 0), c.expected) << c.text.toStdString();
}

TEST(WordJumpPosition, JumpsToWordStartsAndWraps) {
    struct Case {
        QString text;
        int caret;
        WordDirection direction;
        int expected;
    };
    constexpr auto FW = WordDirection::Forward;
    constexpr auto BW = WordDirection::Backward;
    // Forward from 3 in 'ab cd' finds no later start and wraps to 0; backward from 0 wraps to the
    // last start, 3. Backward from inside a word, at 4, goes to that word's own start. Trailing
    // blanks are no target, so 'ab  cd  ' wraps to 4, and a text without words gives 0.
    const Case cases[] = {
        {u"ab cd"_s, 3, FW, 0},  {u"ab cd"_s, 0, BW, 3},  {u"ab cd"_s, 0, FW, 3},
        {u"ab cd"_s, 1, FW, 3},  {u"ab cd"_s, 5, FW, 0},  {u"ab cd"_s, 3, BW, 0},
        {u"ab cd"_s, 4, BW, 3},  {u"ab  cd"_s, 2, FW, 4}, {u"ab  cd  "_s, 0, BW, 4},
        {u""_s, 0, FW, 0},       {u""_s, 0, BW, 0},       {u"  "_s, 1, FW, 0},
        {u"  "_s, 0, BW, 0},     {u"ab cd"_s, 99, FW, 0}, {u"ab cd"_s, 99, BW, 3},
        {u"ab cd"_s, -2, FW, 3}, {u"a\tb c"_s, 0, FW, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordJumpPosition(c.text, c.caret, c.direction), c.expected)
            << c.text.toStdString() << " caret " << c.caret << " forward " << (c.direction == FW);
}

TEST(PreviousWordEnd, FindsTheEndOfTheWordBeforeTheCaret) {
    // From 5, inside 'two', and from 7, at its end, the result is 3, the end of 'one'. In 'ab
    // cd' the whole run of blanks is skipped, from 5 to 2. Without an earlier word the result is
    // 0.
    const std::tuple<QString, int, int> cases[] = {
        {u"one two three"_s, 7, 3},  {u"one two three"_s, 5, 3},
        {u"one two three"_s, 13, 7}, {u"one two three"_s, 3, 0},
        {u"one two three"_s, 0, 0},  {u"ab   cd"_s, 5, 2},
        {u"ab   cd"_s, 99, 2},       {u""_s, 4, 0},
    };
    for (const auto& [text, caret, expected] : cases)
        EXPECT_EQ(PreviousWordEnd(caret, text), expected) << text.toStdString() << " " << caret;
}

TEST(WordSelectionRange, SelectsTheWordAtTheCaret) {
    struct Case {
        QString text;
        int caret;
        int start;
        int length;
    };
    // Caret 2 in 'ab cd' still belongs to 'ab', caret 3 to 'cd'. Behind a final blank the
    // selection is empty and stays at the caret.
    const Case cases[] = {
        {u"ab cd"_s, 4, 3, 2},  {u"ab cd"_s, 3, 3, 2}, {u"ab cd"_s, 2, 0, 2}, {u"ab cd"_s, 0, 0, 2},
        {u"ab cd"_s, 99, 3, 2}, {u"ab "_s, 3, 3, 0},   {u""_s, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Length 0 stands for a plain caret; the next test passes existing selections, which grow
        // instead.
        const TextSelection s = WordSelectionRange(c.text, c.caret, 0);
        EXPECT_EQ(s.start, c.start) << c.text.toStdString() << " " << c.caret;
        EXPECT_EQ(s.length, c.length) << c.text.toStdString() << " " << c.caret;
    }
}

TEST(WordSelectionRange, GrowsASelectionOneWordToTheLeft) {
    const QString text = u"one two three"_s;
    // Starts on 'three', 8 to 13. The calls move the start to 4 and then to 0 while the end stays
    // at 13, and a further call changes nothing.
    TextSelection s{8, 5};
    s = WordSelectionRange(text, s.start, s.length);
    EXPECT_EQ(text.mid(s.start, s.length), u"two three"_s);
    s = WordSelectionRange(text, s.start, s.length);
    EXPECT_EQ(text.mid(s.start, s.length), text);
    s = WordSelectionRange(text, s.start, s.length);
    EXPECT_EQ(text.mid(s.start, s.length), text);

    // A selection reaching past the text is cut to it first.
    s = WordSelectionRange(u"ab cd", 3, 99);
    // Start 3 with length 99 is cut to length 2, which is 'cd', and then grows left over 'ab' to
    // the full five characters.
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.length, 5);
}
