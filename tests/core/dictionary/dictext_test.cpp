/*
 * Checks the text rules that lie between a title and the dictionary entries made from it.
 * BuildingTitle shortens a title, ForEachTitleEntry breaks one into tails and words, EntryText
 * trims an entry by the rule of its dictionary, and DicLow gives the folded form used for
 * comparing. The source letter matters in the first two, where "F" marks a file name.
 */
#include "core/dictionary/dictext.h"
#include "support/qstringprinter.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tessaro;

// At each separator the tail after it is reported first and then the word before it. For "a b c"
// the first blank gives "b c" and "a", the second "c" and "b". The last word thus comes as a tail
// and is not reported a second time.
TEST(DicText, ATitleEntersItselfItsTailsAndItsWords) {
    const struct {
        const char16_t* title;
        const char* source;
        bool wholeTitle;
        QStringList texts;
    } cases[] = {
        {u"a b c", "N", true, {"a b c", "b c", "a", "c", "b"}},
        {u"a b c", "N", false, {"b c", "a", "c", "b"}},
        {u"Beach", "N", true, {"Beach"}},
        // a one-word title is its own word: loaded at start it is not lost
        {u"Beach", "N", false, {"Beach"}},
        // a run of blanks separates once; leading blanks give a tail without a word
        {u"two   words", "N", false, {"words", "two"}},
        {u" lead", "N", false, {"lead"}},
        {u"end ", "N", false, {"end"}},
        // a file name counts "-" and "_" as blanks, but keeps its whole title as it is
        {u"Beach_Sunset", "F", true, {"Beach_Sunset", "Sunset", "Beach"}},
        {u"Beach_Sunset", "N", true, {"Beach_Sunset"}},
        {u"sea-side_view", "F", false, {"side view", "sea", "view", "side"}},
        {u"", "N", true, {""}},
    };
    for (const auto& c : cases) {
        QStringList texts;
        // The callback gets a view, which owns no text, so it is copied before the callback
        // returns.
        ForEachTitleEntry(QString::fromUtf16(c.title), QString::fromLatin1(c.source), c.wholeTitle,
                          [&texts](QStringView text) { texts.append(text.toString()); });
        EXPECT_EQ(texts, c.texts) << QString::fromUtf16(c.title).toStdString();
    }
}

// The cut is at the last dot for either source, even inside a sentence: "Mr. Smith went home"
// keeps "Mr". For a file name the trailing non-letters go next, so "Beach_Sunset_012" becomes
// "Beach_Sunset" and "2024" becomes empty. Letters of other scripts count as letters.
TEST(DicText, BuildingKeepsTheTitleBeforeItsLastDotAndAFileNameWithoutTrailingNonLetters) {
    const struct {
        const char16_t* title;
        const char* source;
        const char16_t* kept;
    } cases[] = {
        {u"Beach_Sunset_012.jpg", "F", u"Beach_Sunset"},
        {u"IMG_0001.jpg", "F", u"IMG"},
        {u"Mr. Smith went home", "C", u"Mr"},
        {u"Line of text.", "C", u"Line of text"},
        {u"2024.jpg", "F", u""},
        {u"Caf\u00E9 7.png", "F", u"Caf\u00E9"},
        {u"\u041C\u043E\u0441\u043A\u0432\u0430 1.jpg", "F",
         u"\u041C\u043E\u0441\u043A\u0432\u0430"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildingTitle(QString::fromUtf16(c.title), QString::fromLatin1(c.source)),
                  QString::fromUtf16(c.kept));
}

// An empty result means nothing is left to enter, which is also the outcome for a single
// character. The active rule takes commas, semicolons, colons and blanks off the ends but keeps
// "!". The static rule also removes "!", "?", ")" and "-" at the end, yet leaves a closing full
// stop and digits.
TEST(DicText, AnEntryIsTrimmedByTheRuleOfItsDictionary) {
    const struct {
        const char16_t* text;
        DicNumber dictionary;
        const char16_t* kept;
    } cases[] = {
        {u"x", DicNumber::Active, u""},
        {u"x", DicNumber::Static, u""},
        {u"\U0001F30A", DicNumber::Active, u""}, // one character of two code units
        {u"Beach,", DicNumber::Active, u"Beach"},
        {u";Beach: ", DicNumber::Active, u"Beach"},
        {u"Beach!", DicNumber::Active, u"Beach!"},
        {u"Beach!?)", DicNumber::Static, u"Beach"},
        {u"Nr. 12-", DicNumber::Static, u"Nr. 12"},
        {u"etc.", DicNumber::Static, u"etc."},
        {u"Caf\u00C9", DicNumber::Static, u"Caf\u00C9"},
        {u"\u00BF?", DicNumber::Static, u""},
        // letters of other scripts stay in the static dictionary
        {u"\u039A\u03C1\u03AE\u03C4\u03B7", DicNumber::Static, u"\u039A\u03C1\u03AE\u03C4\u03B7"},
        {u"\u5927\u962A", DicNumber::Static, u"\u5927\u962A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryText(QString::fromUtf16(c.text), c.dictionary), QString::fromUtf16(c.kept))
            << QString::fromUtf16(c.text).toStdString();
}

// Accents go and capitals become small, in Greek as in Latin, while digits, brackets and signs
// such as "_" and "~" stay as they are. Lookups compare these forms, so a change here also changes
// which entries match and how they sort.
TEST(DicText, TheFoldedLowerCaseFormFoldsAccentsOfEveryScript) {
    const struct {
        const char16_t* text;
        const char16_t* low;
    } cases[] = {
        {u"\u00C9COLE Na\u00EFve", u"ecole naive"},
        {u"\u0386\u03B8\u03B1", u"\u03B1\u03B8\u03B1"},
        {u"Sea_Wall 42-B.", u"sea_wall 42-b."},
        {u"ISLAND", u"island"},
        {u"[Zoo]~", u"[zoo]~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DicLow(c.text), QString::fromUtf16(c.low));
}
