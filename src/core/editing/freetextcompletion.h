#pragma once

#include "core/editing/textwords.h"

#include <QString>

namespace tessaro {

// What Enter in the free-text field has to work with when a list offers something.
struct CompletionChoice {
    QString text{};         // the field
    TextSelection anchor{}; // the part of the field the lookup completed; length 0 for none
    QString line{};         // the current line of the list
    QString highlighted{};  // its highlighted part (the whole line when it is selected whole)
    bool shift = false;
    bool ctrl = false;
};

struct CompletedText {
    QString text{};
    int caret = 0;
    // The completion had nothing to add (same text in lower case): the picture is confirmed.
    bool confirm = false;
};

// Enter on a line of the context panel: the anchor (or, without one, the last word) is replaced
// by the highlighted part; with Ctrl the whole field becomes it.
CompletedText CompleteFromContext(const CompletionChoice& choice);

// Enter on a line of the completion list. Without an anchor the last word is completed: the
// user's first letter stays and the rest of the line follows it (with Shift the whole line
// replaces the word); with an anchor the anchor is replaced by the highlighted part; with Ctrl
// the whole field becomes the line (or its highlighted part).
CompletedText CompleteFromList(const CompletionChoice& choice);

} // namespace tessaro
