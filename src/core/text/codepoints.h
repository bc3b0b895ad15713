#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Walking a UTF-16 text by Unicode code point, so that no text function splits a surrogate pair.
// A lone surrogate counts as a code point of its own.
namespace tessaro {

struct CodePoint {
    char32_t value = 0;
    qsizetype size = 0; // in code units: 2 for a surrogate pair, else 1
};

// The code point that starts at index `at` of the text.
inline CodePoint codePointAt(QStringView text, qsizetype at) {
    const QChar first = text[at];
    if (first.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(first, text[at + 1]), 2};
    return {first.unicode(), 1};
}

// The code point that ends a text that is not empty.
inline CodePoint lastCodePoint(QStringView text) {
    const qsizetype end = text.size();
    if (end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[end - 2], text[end - 1]), 2};
    return {text[end - 1].unicode(), 1};
}

inline void appendCodePoint(QString& text, char32_t ch) {
    if (QChar::requiresSurrogates(ch)) {
        text.append(QChar(QChar::highSurrogate(ch)));
        text.append(QChar(QChar::lowSurrogate(ch)));
    } else {
        text.append(QChar(char16_t(ch)));
    }
}

inline QString codePointText(char32_t ch) {
    QString text;
    appendCodePoint(text, ch);
    return text;
}

// The text with every code point replaced by map(code point).
template <typename Map> QString mapCodePoints(QStringView text, Map map) {
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint point = codePointAt(text, at);
        appendCodePoint(result, map(point.value));
        at += point.size;
    }
    return result;
}

} // namespace tessaro
