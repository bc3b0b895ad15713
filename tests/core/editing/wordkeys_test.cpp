/*
 * Checks what ApplyWordKey makes of a text and a caret position: the edited text with its new
 * caret, or no edit at all, as when the only word of a text is told to move.
 */
#include "core/editing/wordkeys.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(WordKeys, EditTheWordAtTheCaret) {
    const struct {
        WordKey key;
        QString text;
        int caret;
        std::optional<QString> result;
        // Not compared when result is nullopt, so its value in that row has no meaning.
        int caretAfter;
    } cases[] = {
        {WordKey::UpperInitial, "hello ab", 7, "hello Ab", 7},
        {WordKey::LowerInitial, "Hello Ab", 2, "hello Ab", 2},
        {WordKey::MoveBackward, "one two", 5, "two one", 0},
        {WordKey::MoveForward, "one two", 1, "two one", 4},
        {WordKey::MoveForward, "one", 1, std::nullopt, 0},
        {WordKey::RemoveWord, "one two three", 5, "one three", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " at " + std::to_string(c.caret));
        const std::optional<FieldEdit> edit = ApplyWordKey(c.key, c.text, c.caret);
        ASSERT_EQ(edit.has_value(), c.result.has_value());
        // Past the assertion above, a missing edit was also the expected outcome, and neither
        // optional may be dereferenced.
        if (!edit)
            continue;
        EXPECT_EQ(edit->text, *c.result);
        EXPECT_EQ(edit->caret, c.caretAfter);
    }
}
