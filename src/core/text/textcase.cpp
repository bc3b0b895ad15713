/*
 * Maps case through the system locale, so results can differ between machines; the
 * single-character forms pass their mapped string through singleOr.
 */
#include "core/text/textcase.h"

#include "core/text/codepoints.h"

#include <QLocale>

namespace tessaro {
namespace {

char32_t singleOr(const QString& mapped, char32_t original) {
    if (mapped.isEmpty())
        return original;
    const CodePoint first = codePointAt(mapped, 0);
    // The mapping counts only when its first code point spans all of it: "SS" for "ß" has size 1
    // against 2, so "ß" stays.
    return first.size == mapped.size() ? first.value : original;
}

} // namespace

QString lowerCase(QStringView text) {
    return QLocale::system().toLower(text.toString());
}

char32_t lowerChar(char32_t ch) {
    return singleOr(QLocale::system().toLower(codePointText(ch)), ch);
}

char32_t upperChar(char32_t ch) {
    return singleOr(QLocale::system().toUpper(codePointText(ch)), ch);
}

} // namespace tessaro
