/*
 * Covers the rule for characters not allowed in file and folder names: a check of a single
 * character, a guard that strips them from a field, and the message that lists them. The guard
 * returns the new text, a caret moved to fit it, and whether anything was removed.
 */
#include "core/editing/illegalchars.h"
#include "core/shell/language.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(IsIllegalNameChar, HoldsForTheNineCharactersOnly) {
    for (char16_t code = 0; code < 0x3000; ++code) {
        const bool expected = QStringView(u"\"*/:<>?\\|").contains(QChar(code));
        EXPECT_EQ(IsIllegalNameChar(QChar(code)), expected) << int(code);
    }
}

TEST(IllegalCharGuard, RemovesEveryIllegalCharacterAndKeepsTheCaretInPlace) {
    struct Case {
        QString text;
        int caret;
        QString expected;
        int caretAfter;
        bool removed;
    };
    const Case cases[] = {
        {u"ab?"_s, 3, u"ab"_s, 2, true},     {u"a?b"_s, 2, u"ab"_s, 1, true},
        {u"a<b>c|"_s, 6, u"abc"_s, 3, true}, // a paste with several
        {u"x:y*z"_s, 1, u"xyz"_s, 1, true},  // removed characters after the caret
        {u"?a?b?"_s, 3, u"ab"_s, 1, true},   {u"\"a/b\\"_s, 5, u"ab"_s, 2, true},
        {u"a?b"_s, 99, u"ab"_s, 2, true},    {u"abc"_s, 2, u"abc"_s, 2, false},
        {u"abc"_s, -1, u"abc"_s, 0, false},  {u""_s, 0, u""_s, 0, false},
    };
    // The caret drops by the number of characters removed before it, and one out of range counts
    // as the nearest end of the text: in "a?b" caret 99 counts as 3, less one gives 2, and in
    // "abc" -1 gives 0.
    for (const Case& c : cases) {
        const IllegalCharGuardResult r = IllegalCharGuard(c.text, c.caret);
        EXPECT_EQ(r.text, c.expected) << c.text.toStdString();
        EXPECT_EQ(r.caret, c.caretAfter) << c.text.toStdString();
        EXPECT_EQ(r.removed, c.removed) << c.text.toStdString();
    }
}

TEST(IllegalCharMessage, ListsTheNineCharactersInTheLanguageOfTheRun) {
    EXPECT_EQ(IllegalCharMessage(), u"A file- or folder name cannot contain any of the following "
                                    u"characters: / \\ : * ? \" < > |"_s);
    // The language is shared state, so it is set back to English below for the tests that follow.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    EXPECT_EQ(IllegalCharMessage(), u"Een bestands- of mapnaam mag geen van de volgende tekens "
                                    u"bevatten: / \\ : * ? \" < > |"_s);
    setCurrentLanguage(Language::english());
}
