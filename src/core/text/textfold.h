#pragma once

#include <QString>
#include <QStringView>

// Accent folding for dictionary comparisons. The accented lower-case letters of Windows-1252 fold
// by a fixed table to their plain letter and its other characters never fold, as they always
// have. Every other letter folds by Unicode rules: to the letter its canonical decomposition
// starts with, when only non-spacing marks follow it ("ё" to "е", "ά" to "α", "ő" to "o").
// Upper-case letters of Windows-1252 are not folded: callers lower-case first.
namespace tessaro {

enum class TextEdge { First, Last };

// True for the plain letters a..z.
bool isPlainLetter(char32_t ch);

// True for a character that counts as a letter in dictionary and name rules: a character of
// Windows-1252 when its lower-case fold is a..z, as it always has been; beyond that page every
// letter of any script.
bool foldsToLetter(char32_t ch);

// The fold of one character, or the character unchanged.
char32_t FoldAccent(char32_t ch);

// Every character folded; no lower-casing.
QString FoldAccents(QStringView text);

// The lower-cased text with its first or last character folded.
QString FoldEdgeChar(QStringView text, TextEdge edge);

} // namespace tessaro
