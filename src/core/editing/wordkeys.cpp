/*
 * Turns a word key into the new text and caret of the field, leaving the field itself to the
 * caller. The word functions do the work; this code picks them and combines their results.
 */
#include "core/editing/wordkeys.h"

#include "core/editing/textwords.h"
#include "core/editing/wordmove.h"

namespace tessaro {

std::optional<FieldEdit> ApplyWordKey(WordKey key, QStringView text, int caret) {
    switch (key) {
    case WordKey::UpperInitial:
    case WordKey::LowerInitial: {
        const InitialCase mode =
            key == WordKey::UpperInitial ? InitialCase::Upper : InitialCase::Lower;
        return FieldEdit{ChangeInitialCase(text, mode, caret), caret};
    }
    case WordKey::MoveBackward:
    case WordKey::MoveForward: {
        if (!text.contains(u' '))
            return std::nullopt;
        const WordDirection direction =
            key == WordKey::MoveBackward ? WordDirection::Backward : WordDirection::Forward;
        // In "a b c" with the caret at 0, moving forward takes out "a ", leaves "b c" and puts the
        // word back as "b a c" with caret 2.
        const ResRemoveWord moved = ReinsertWord(RemoveWordAt(text, caret), direction);
        return FieldEdit{moved.Title, moved.NewPosition};
    }
    case WordKey::RemoveWord:
        // The caret is worked out on the text before the removal; what lies before that word end
        // is untouched, so it fits the shortened title too.
        return FieldEdit{RemoveWordAt(text, caret).Title, PreviousWordEnd(caret, text)};
    }
    return std::nullopt;
}

} // namespace tessaro
