#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The word keys of a one-line title field: the initial of the word at the caret upper- or
// lower-cased, the word at the caret moved one word back or on, or removed.
namespace tessaro {

enum class WordKey {
    UpperInitial, // Ctrl+U
    LowerInitial, // Ctrl+L
    MoveBackward, // Alt+Left
    MoveForward,  // Alt+Right
    RemoveWord,   // Ctrl+Backspace
};

struct FieldEdit {
    QString text;
    int caret = 0;
};

// The field after the key; none when the key does nothing here (a word moves only within a text
// that has a blank).
std::optional<FieldEdit> ApplyWordKey(WordKey key, QStringView text, int caret);

} // namespace tessaro
