/*
 * Trims and cuts texts. The trimming functions narrow a view with chopWhile and dropWhile, steered
 * by the small predicates here, and copy only what remains.
 */
#include "core/text/texttrim.h"

#include <algorithm>

namespace tessaro {
namespace {

bool isBlank(QChar ch) {
    return ch == u' ';
}

bool isBlankOrDot(QChar ch) {
    return ch == u' ' || ch == u'.';
}

} // namespace

QString TrimTrailingSpaces(QStringView text) {
    return chopWhile(text, isBlank).toString();
}

QString TrimSpaces(QStringView text) {
    return dropWhile(chopWhile(text, isBlank), isBlank).toString();
}

QString StripLeadingDots(QStringView text) {
    return dropWhile(text, isBlankOrDot).toString();
}

bool IsPunctuation(QChar ch) {
    return ch == u'.' || ch == u',' || ch == u';' || ch == u':' || ch == u' ';
}

QString TrimPunctuation(QStringView text) {
    return PunctuationTrimmed(text).toString();
}

// The result points into the caller's characters, so these have to outlive it; TrimPunctuation
// makes a copy instead.
QStringView PunctuationTrimmed(QStringView text) {
    return dropWhile(chopWhile(text, IsPunctuation), IsPunctuation);
}

QString DeleteCharAt(QStringView text, int position) {
    QString result = text.toString();
    if (position >= 1 && position <= result.size())
        result.remove(position - 1, 1);
    return result;
}

QString CutCharacters(QStringView text, int leading, int trailing) {
    text = text.sliced(std::clamp<qsizetype>(leading, 0, text.size()));
    // Clamped against what the first cut left, so overlapping counts give an empty text: "abc"
    // with 2 and 5 becomes "c", then nothing. Negative counts cut nothing.
    text.chop(std::clamp<qsizetype>(trailing, 0, text.size()));
    return text.toString();
}

} // namespace tessaro
