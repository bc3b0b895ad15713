#include "core/dictionary/dictext.h"

#include "core/text/codepoints.h"
#include "core/text/filenames.h"
#include "core/text/textcase.h"
#include "core/text/textfold.h"
#include "core/text/texttrim.h"

#include <algorithm>

namespace tessaro {
namespace {

bool isAsciiLetterOrDigit(char32_t ch) {
    return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
}

bool keptAtStaticEnd(char32_t ch) {
    if (ch < 0x80)
        return isAsciiLetterOrDigit(ch) || ch == U'.';
    const char32_t folded = FoldAccent(lowerChar(ch));
    return foldsToLetter(ch) || (folded >= U'0' && folded <= U'9') || folded == U'.';
}

QString withoutStaticTail(QStringView text) {
    while (!text.isEmpty()) {
        const CodePoint last = lastCodePoint(text);
        if (keptAtStaticEnd(last.value))
            break;
        text.chop(last.size);
    }
    return text.toString();
}

} // namespace

// Plain ASCII without "I" (which some locales lower-case to a dotless i) is lower-cased the same
// way in every locale and has nothing to fold: the common case takes no locale call.
QString DicLow(QStringView text) {
    const bool plain =
        std::ranges::all_of(text, [](QChar ch) { return ch.unicode() < 0x80 && ch != u'I'; });
    if (!plain)
        return FoldAccents(lowerCase(text));
    QString low = text.toString();
    for (QChar& ch : low) {
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + (u'a' - u'A'));
    }
    return low;
}

bool isOneCharacter(QStringView text) {
    return !text.isEmpty() && codePointAt(text, 0).size == text.size();
}

QString BuildingTitle(QStringView title, QStringView source) {
    return StripExtension(title, true, source == u"F");
}

QString EntryText(QStringView text, DicNumber dictionary) {
    if (isOneCharacter(text))
        return {};
    return dictionary == DicNumber::Static ? withoutStaticTail(text) : TrimPunctuation(text);
}

} // namespace tessaro
