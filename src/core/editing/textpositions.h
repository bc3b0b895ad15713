#pragma once

#include <QStringView>

#include <algorithm>

// Helpers for the word functions, which count characters from 1 and carets from 0. A position
// outside the text holds neither a blank nor a word character, so scans stop at both ends.
namespace tessaro {

inline bool inText(QStringView text, int k) {
    return k >= 1 && k <= text.size();
}

inline bool blankAt(QStringView text, int k) {
    return inText(text, k) && text[k - 1] == u' ';
}

inline bool wordCharAt(QStringView text, int k) {
    return inText(text, k) && text[k - 1] != u' ';
}

inline int clampCaret(QStringView text, int caret) {
    return std::clamp(caret, 0, int(text.size()));
}

} // namespace tessaro
