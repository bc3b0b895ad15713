#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Accent folding for dictionary comparisons: lower-case accented letters fold to their plain
// letter; upper-case letters are not folded (callers lower-case first).
namespace tessaro {

enum class TextEdge { First, Last };

// True for the plain letters a..z.
bool isPlainLetter(QChar ch);

// The character after a trip through the 8-bit code page ("?" when it has no 8-bit form).
QChar throughCodePage(QChar ch);

// The plain letter of an accented lower-case letter, or the character unchanged.
QChar FoldAccent(QChar ch);

// Every character other than a..z sent through the 8-bit code page and folded; no lower-casing.
QString FoldAccents(QStringView text);

// The lower-cased text with its first or last character folded.
QString FoldEdgeChar(QStringView text, TextEdge edge);

} // namespace tessaro
