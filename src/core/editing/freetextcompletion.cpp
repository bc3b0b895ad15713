/*
 * Works out the field's new text and caret from a CompletionChoice alone, without keeping state:
 * both entry points choose a range with anchorOrLastWord or the anchor itself and splice the
 * list's text in through replaced.
 */
#include "core/editing/freetextcompletion.h"

namespace tessaro {
namespace {

// The anchor, or the last word when there is none.
TextSelection anchorOrLastWord(const CompletionChoice& choice) {
    if (choice.anchor.length > 0)
        return choice.anchor;
    const int wordLength = int(LastWord(choice.text).size());
    return {int(choice.text.size()) - wordLength, wordLength};
}

CompletedText replaced(const QString& text, TextSelection range, const QString& by) {
    // The start is clamped first so that the upper bound for the length cannot be negative; a
    // range reaching past the text is shortened.
    const int start = std::clamp(range.start, 0, int(text.size()));
    const int length = std::clamp(range.length, 0, int(text.size()) - start);
    return {QString(text).replace(start, length, by), start + int(by.size())};
}

CompletedText atEnd(const QString& text) {
    return {text, int(text.size())};
}

} // namespace

CompletedText CompleteFromContext(const CompletionChoice& choice) {
    if (choice.ctrl)
        return atEnd(choice.highlighted);
    return atEnd(replaced(choice.text, anchorOrLastWord(choice), choice.highlighted).text);
}

CompletedText CompleteFromList(const CompletionChoice& choice) {
    if (choice.ctrl)
        return atEnd(choice.highlighted.isEmpty() ? choice.line : choice.highlighted);
    CompletedText done;
    if (choice.anchor.length > 0) {
        done = replaced(choice.text, choice.anchor, choice.highlighted);
    } else {
        const TextSelection word = anchorOrLastWord(choice);
        // An empty last word has no first letter to keep, so the line goes in whole. Otherwise
        // "red ca" with the line "Cathedral" keeps "red c" and adds "athedral".
        if (choice.shift || word.length == 0 || choice.line.isEmpty())
            done = atEnd(replaced(choice.text, word, choice.line).text);
        else
            done = atEnd(choice.text.left(word.start + 1) + choice.line.mid(1));
    }
    done.confirm = done.text.toLower() == choice.text.toLower();
    return done;
}

} // namespace tessaro
