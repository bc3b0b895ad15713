#pragma once

#include <QString>
#include <QStringView>

// Word-wise editing of a one-line title. A word is a run of characters other than the blank;
// only the blank separates words. Carets count the characters before them (0 = start), and a
// caret outside the text is treated as the nearest end.
namespace tessaro {

enum class WordDirection { Backward, Forward };
enum class InitialCase { Upper, Lower };

struct TextSelection {
    int start = 0;
    int length = 0;
};

// The characters after the last blank (the whole text when it has none).
QString LastWord(QStringView text);

// The text with the first character of the word at the caret upper- or lower-cased by Unicode
// rules (a character of Windows-1252 only into another of its characters); unchanged when the
// caret stands among blanks.
QString ChangeInitialCase(QStringView text, InitialCase mode, int caret);

// The caret before the next (Forward) or previous (Backward) word, wrapping at the ends.
int WordJumpPosition(QStringView text, int caret, WordDirection direction);

// The caret just after the end of the word before the caret.
int PreviousWordEnd(int caret, QStringView text);

// Selects the word at the caret, or extends an existing selection by one word to the left.
TextSelection WordSelectionRange(QStringView text, int start, int length);

} // namespace tessaro
