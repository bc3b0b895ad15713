/*
 * Pins down how Enter on a suggestion changes the text being typed, and how an undo history steps
 * through texts. A suggestion replaces the last word, the anchored selection or, with Ctrl, the
 * whole field, whether it comes from a list or from a context line. The result carries the new
 * text, the caret and whether Enter should count as a confirmation instead.
 */
#include "core/editing/freetextcompletion.h"
#include "core/editing/undolist.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(FreeTextCompletion, EnterOnACompletionLine) {
    const struct {
        const char* name;
        const char* text;
        TextSelection anchor;
        const char* line;
        const char* highlighted;
        bool shift, ctrl;
        const char* expected;
        int caret;
        bool confirm;
    } cases[] = {
        {"the user's first letter stays",
         "the qu",
         {},
         "Quick",
         "Quick",
         false,
         false,
         "the quick",
         9,
         false},
        {"shift takes the whole line",
         "the qu",
         {},
         "Quick",
         "Quick",
         true,
         false,
         "the Quick",
         9,
         false},
        {"nothing to add confirms", "beach", {}, "Beach", "Beach", false, false, "beach", 5, true},
        {"shift, same in lower case, confirms",
         "beach",
         {},
         "Beach",
         "Beach",
         true,
         false,
         "Beach",
         5,
         true},
        {"an anchor is replaced by the highlighted part",
         "old sea view",
         {4, 3},
         "seashore",
         "seashore",
         false,
         false,
         "old seashore view",
         12,
         false},
        {"ctrl makes the field the line",
         "the qu",
         {},
         "Quick brown",
         "",
         false,
         true,
         "Quick brown",
         11,
         false},
        {"ctrl takes a highlighted part",
         "the qu",
         {},
         "Quick brown",
         "brown",
         false,
         true,
         "brown",
         5,
         false},
    };
    // An anchor is a start and a length: {4, 3} in "old sea view" covers "sea", and the caret
    // lands behind the inserted word at 4 + 8 = 12, not at the end of the field. Confirmation
    // follows when the result equals the old text apart from case, so Shift turning "beach" into
    // "Beach" still confirms.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CompletedText done =
            CompleteFromList({.text = QString::fromUtf8(c.text),
                              .anchor = c.anchor,
                              .line = QString::fromUtf8(c.line),
                              .highlighted = QString::fromUtf8(c.highlighted),
                              .shift = c.shift,
                              .ctrl = c.ctrl});
        EXPECT_EQ(done.text, QString::fromUtf8(c.expected));
        EXPECT_EQ(done.caret, c.caret);
        EXPECT_EQ(done.confirm, c.confirm);
    }
}

TEST(FreeTextCompletion, EnterOnAContextLine) {
    const CompletionChoice lastWord{.text = "sunset over the bea", .highlighted = "beach at dusk"};
    EXPECT_EQ(CompleteFromContext(lastWord).text, QString("sunset over the beach at dusk"));
    CompletionChoice anchored = lastWord;
    anchored.anchor = {0, 6};
    const CompletedText done = CompleteFromContext(anchored);
    EXPECT_EQ(done.text, QString("beach at dusk over the bea"));
    // The caret goes to the end of the whole text here, 13 + 13 = 26, whereas a list completion
    // leaves it behind the inserted part.
    EXPECT_EQ(done.caret, done.text.size());
    EXPECT_FALSE(done.confirm);
    CompletionChoice whole = lastWord;
    whole.ctrl = true;
    EXPECT_EQ(CompleteFromContext(whole).text, QString("beach at dusk"));
}

TEST(UndoList, StepsBackAndForthAndKeepsLaterTexts) {
    UndoList undo;
    EXPECT_EQ(undo.undo(), std::nullopt);
    // The repeated "ab" takes no slot of its own, so the first undo from "abc" gives "ab" and the
    // second already gives "a".
    for (const char* text : {"a", "ab", "ab", "abc"})
        undo.AddToUndo(QString::fromLatin1(text));
    EXPECT_EQ(undo.redo(), std::nullopt);
    EXPECT_EQ(undo.undo(), QString("ab"));
    EXPECT_EQ(undo.undo(), QString("a"));
    // Undoing the first text yields an empty string, which is a step of its own; nullopt then
    // means there is nothing further back.
    EXPECT_EQ(undo.undo(), QString());
    EXPECT_EQ(undo.undo(), std::nullopt);
    EXPECT_EQ(undo.redo(), QString("a"));
    // A new text overwrites the next slot; the text beyond it stays reachable.
    undo.AddToUndo(QStringLiteral("ax"));
    EXPECT_EQ(undo.redo(), QString("abc"));
    EXPECT_EQ(undo.redo(), std::nullopt);
    undo.reset();
    EXPECT_EQ(undo.undo(), std::nullopt);
    EXPECT_EQ(undo.redo(), std::nullopt);
    // Growing past its first slots loses nothing.
    for (int i = 0; i < 120; ++i)
        undo.AddToUndo(QString::number(i));
    EXPECT_EQ(undo.undo(), QString("118"));
}
