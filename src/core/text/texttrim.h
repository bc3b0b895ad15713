#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Trimming and cutting. "Blank" means U+0020 only; tabs and other white space are kept.
namespace tessaro {

// The text without its trailing characters for which the predicate holds.
template <typename Predicate> QStringView chopWhile(QStringView text, Predicate matches) {
    while (!text.isEmpty() && matches(text.back()))
        text.chop(1);
    return text;
}

// The text without its leading characters for which the predicate holds.
template <typename Predicate> QStringView dropWhile(QStringView text, Predicate matches) {
    while (!text.isEmpty() && matches(text.front()))
        text = text.sliced(1);
    return text;
}

QString TrimTrailingSpaces(QStringView text);
QString TrimSpaces(QStringView text);
// Removes every leading "." and blank.
QString StripLeadingDots(QStringView text);

// True for ".", ",", ";", ":" and the blank.
bool IsPunctuation(QChar ch);
QString TrimPunctuation(QStringView text);
// The part of the text that TrimPunctuation keeps.
QStringView PunctuationTrimmed(QStringView text);

// The text without character `position` (1-based); unchanged for a position outside the text.
QString DeleteCharAt(QStringView text, int position);
// The text with `leading` characters cut from its start and `trailing` from its end.
QString CutCharacters(QStringView text, int leading, int trailing);

} // namespace tessaro
