/*
 * Works out word boundaries, caret positions and selections in a title, and changes a word's
 * initial. The scans use the helpers that count characters from 1, so position k is the character
 * just before caret k and k + 1 the one just after it. Since positions outside the text are
 * neither blank nor word character, the loops need few end checks of their own.
 */
#include "core/editing/textwords.h"

#include "core/editing/textpositions.h"
#include "core/io/windows1252.h"
#include "core/text/codepoints.h"
#include "core/text/textcase.h"

namespace tessaro {
namespace {

// Case change by Unicode rules. A character of Windows-1252 changes only into another of its
// characters, as it always has: the micro sign keeps its form (its capital is Greek).
char32_t changeCase(char32_t ch, InitialCase mode) {
    const char32_t mapped = mode == InitialCase::Upper ? upperChar(ch) : lowerChar(ch);
    // The capital of ÿ is also in the code page, so that change goes through; characters outside
    // the code page take any mapping.
    return windows1252::contains(ch) && !windows1252::contains(mapped) ? ch : mapped;
}

} // namespace

QString LastWord(QStringView text) {
    // Without a blank lastIndexOf gives -1, so the slice starts at 0; a text ending in a blank
    // gives an empty word.
    return text.sliced(text.lastIndexOf(u' ') + 1).toString();
}

QString ChangeInitialCase(QStringView text, InitialCase mode, int caret) {
    QString result = text.toString();
    if (text.isEmpty())
        return result;
    int k = clampCaret(text, caret);
    if (k == 0)
        k = 1;
    else if (blankAt(text, k) && wordCharAt(text, k + 1))
        ++k; // the caret stands just before a word
    if (blankAt(text, k))
        return result;
    while (k > 1 && wordCharAt(text, k - 1))
        --k;
    // Read as a whole code point, so an initial stored as a surrogate pair is replaced in both
    // halves.
    const CodePoint initial = codePointAt(result, k - 1);
    result.replace(k - 1, initial.size, codePointText(changeCase(initial.value, mode)));
    return result;
}

int WordJumpPosition(QStringView text, int caret, WordDirection direction) {
    const int length = int(text.size());
    if (length == 0)
        return 0;
    const int start = clampCaret(text, caret);
    if (direction == WordDirection::Forward) {
        if (start >= length)
            return 0;
        // In "de kat" from caret 0, p passes the word to 3 and the blank to 4, giving caret 3;
        // from there p runs past the end and the result wraps to 0.
        int p = start + 1;
        while (wordCharAt(text, p))
            ++p;
        while (blankAt(text, p))
            ++p;
        return p > length ? 0 : p - 1;
    }
    // At the start the search continues from the end of the text, so caret 0 in "de kat" jumps to
    // 3.
    int p = start == 0 ? length : start;
    while (p > 1 && blankAt(text, p))
        --p;
    if (blankAt(text, p))
        return 0;
    while (p > 1 && wordCharAt(text, p - 1))
        --p;
    return p - 1;
}

int PreviousWordEnd(int caret, QStringView text) {
    int c = clampCaret(text, caret);
    // A caret already at the end of a word must first step into it, or the next loop would stop at
    // once and return the same place.
    if (c > 0 && blankAt(text, c + 1))
        --c;
    while (c > 0 && !blankAt(text, c + 1))
        --c;
    while (c > 0 && blankAt(text, c))
        --c;
    return c;
}

TextSelection WordSelectionRange(QStringView text, int start, int length) {
    const int size = int(text.size());
    TextSelection s{clampCaret(text, start), 0};
    s.length = std::clamp(length, 0, size - s.start);
    if (s.length != 0) {
        // Over the blanks, then over one word.
        for (auto atStart : {blankAt, wordCharAt}) {
            // The end stays fixed while the start moves left: with "kat" selected in "de kat", the
            // blank and then "de" are added, giving start 0 and length 6.
            while (s.start > 0 && atStart(text, s.start)) {
                --s.start;
                ++s.length;
            }
        }
        return s;
    }
    while (s.start > 0 && wordCharAt(text, s.start))
        --s.start;
    s.length = 1;
    while (wordCharAt(text, s.start + s.length + 1))
        ++s.length;
    // The length began at 1 without a check, so at the end of the text it is cut back here, to 0
    // if nothing follows.
    s.length = std::min(s.length, size - s.start);
    return s;
}

} // namespace tessaro
