/*
 * Exercises moving a word in two steps. RemoveWordAt cuts out the word at the caret and records
 * what it took and from where; ReinsertWord takes that result and puts the word back one place
 * earlier or later. Two tables fix the exact outcomes, and a last test tries each caret position
 * of one text in both directions.
 */
#include "core/editing/wordmove.h"

#include "support/qstringprinter.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(RemoveWordAt, RemovesTheWordWithOneAdjacentBlank) {
    struct Case {
        QString text;
        int caret;
        QString title;
        QString removed;
        // Counted from 1: in "one two three" the removed " two" begins at index 3, which gives 4.
        // An empty text has nothing to remove and gives -1.
        int from;
    };
    // The blank before the word goes with it; the first word takes the blank after it instead. A
    // caret outside the text acts as the nearest end, so 99 removes the last word and -3 the
    // first.
    const Case cases[] = {
        {u"one two three"_s, 5, u"one three"_s, u" two"_s, 4},
        {u"one two three"_s, 1, u"two three"_s, u"one "_s, 1},
        {u"one two three"_s, 0, u"two three"_s, u"one "_s, 1},
        {u"one two three"_s, 13, u"one two"_s, u" three"_s, 8},
        {u"one"_s, 2, u""_s, u"one"_s, 1},
        {u"one "_s, 1, u" "_s, u"one"_s, 1}, // a blank that ends the text stays
        {u"a  b"_s, 2, u"a b"_s, u" "_s, 2}, // between two blanks: one blank goes
        {u"one two"_s, 99, u"one"_s, u" two"_s, 4},
        {u"one two"_s, -3, u"two"_s, u"one "_s, 1},
        {u""_s, 0, u""_s, u""_s, -1},
    };
    for (const Case& c : cases) {
        const ResRemoveWord r = RemoveWordAt(c.text, c.caret);
        EXPECT_EQ(r.Title, c.title) << c.text.toStdString() << " caret " << c.caret;
        EXPECT_EQ(r.WordRemoved, c.removed) << c.text.toStdString() << " caret " << c.caret;
        EXPECT_EQ(r.RemovedFromPosition, c.from) << c.text.toStdString() << " caret " << c.caret;
    }
}

TEST(ReinsertWord, MovesTheWordOneWordEarlierOrLater) {
    struct Case {
        QString text;
        int caret;
        WordDirection direction;
        QString title;
        // Counted from 0, unlike RemovedFromPosition: in "one three two" the moved "two" starts at
        // 10.
        int caretAfter;
    };
    constexpr auto FW = WordDirection::Forward;
    constexpr auto BW = WordDirection::Backward;
    // A word already at the end it is moved towards returns to its old place, and only the caret
    // changes, going to the start of that word.
    const Case cases[] = {
        {u"one two three"_s, 5, BW, u"two one three"_s, 0},
        {u"one two three"_s, 5, FW, u"one three two"_s, 10},
        {u"one two three"_s, 1, FW, u"two one three"_s, 4},
        {u"one two three"_s, 1, BW, u"one two three"_s, 0},
        {u"one two three"_s, 13, BW, u"one three two"_s, 4},
        {u"one two three"_s, 13, FW, u"one two three"_s, 8},
        {u"a b c d"_s, 5, BW, u"a c b d"_s, 2},
        {u"a b c d"_s, 5, FW, u"a b d c"_s, 6},
        {u"one"_s, 1, FW, u"one"_s, 0},
        {u"one"_s, 1, BW, u"one"_s, 0},
        {u""_s, 0, FW, u""_s, 0},
    };
    for (const Case& c : cases) {
        const ResRemoveWord r = ReinsertWord(RemoveWordAt(c.text, c.caret), c.direction);
        EXPECT_EQ(r.Title, c.title) << c.text.toStdString() << " caret " << c.caret;
        EXPECT_EQ(r.NewPosition, c.caretAfter) << c.text.toStdString() << " caret " << c.caret;
    }
}

TEST(ReinsertWord, NeverLosesOrAddsCharacters) {
    const QString text = u"alpha beta gamma delta"_s;
    QStringList words = text.split(u' ');
    // Sorting takes the order out of the comparison. Blanks are still covered: a lost one would
    // join two words, a doubled one would add an empty entry.
    words.sort();
    for (int caret = 0; caret <= text.size(); ++caret) {
        for (WordDirection direction : {WordDirection::Backward, WordDirection::Forward}) {
            const ResRemoveWord r = ReinsertWord(RemoveWordAt(text, caret), direction);
            QStringList moved = r.Title.split(u' ');
            moved.sort();
            EXPECT_EQ(moved, words) << r.Title.toStdString();
            // The caret stands before the moved word.
            EXPECT_EQ(r.Title.mid(r.NewPosition, r.WordRemoved.trimmed().size()),
                      r.WordRemoved.trimmed());
        }
    }
}
