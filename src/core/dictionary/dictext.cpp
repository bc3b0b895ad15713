#include "core/dictionary/dictext.h"

#include "core/text/codepoints.h"
#include "core/text/filenames.h"
#include "core/text/textcase.h"
#include "core/text/textfold.h"
#include "core/text/texttrim.h"

#include <array>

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

// The rules above worked out once for the first 256 characters, by the system locale the program
// started with. Among these characters no case rule looks at a neighbour (those rules concern
// combining marks and Greek), so a text made of them only is lower-cased and folded character by
// character; a character whose lower case is longer than one code unit is left to the general
// rules.
class LatinRules {
public:
    static const LatinRules& table() {
        static const LatinRules rules;
        return rules;
    }

    static bool covers(QChar ch) { return ch.unicode() < kSize; }
    // The folded lower-case code unit of a covered character, or kNone.
    char16_t low(QChar ch) const { return m_low[ch.unicode()]; }
    bool keptAtEnd(QChar ch) const { return m_keptAtEnd[ch.unicode()]; }

    static constexpr char16_t kNone = 0xFFFF; // a noncharacter: no fold gives it

private:
    static constexpr char16_t kSize = 256;

    LatinRules() {
        for (char16_t ch = 0; ch < kSize; ++ch) {
            const QString low = FoldAccents(lowerCase(QStringView(&ch, 1)));
            m_low[ch] = low.size() == 1 ? low.front().unicode() : kNone;
            m_keptAtEnd[ch] = keptAtStaticEnd(ch);
        }
    }

    std::array<char16_t, kSize> m_low{};
    std::array<bool, kSize> m_keptAtEnd{};
};

bool endKept(CodePoint last) {
    const QChar ch(char16_t(last.value));
    return last.size == 1 && LatinRules::covers(ch) ? LatinRules::table().keptAtEnd(ch)
                                                    : keptAtStaticEnd(last.value);
}

QStringView withoutStaticTail(QStringView text) {
    while (!text.isEmpty()) {
        const CodePoint last = lastCodePoint(text);
        if (endKept(last))
            break;
        text.chop(last.size);
    }
    return text;
}

} // namespace

QString DicLow(QStringView text) {
    QString low;
    DicLow(text, low);
    return low;
}

void DicLow(QStringView text, QString& low) {
    const LatinRules& rules = LatinRules::table();
    low.resize(text.size());
    QChar* out = low.data();
    for (const QChar ch : text) {
        const char16_t folded = LatinRules::covers(ch) ? rules.low(ch) : LatinRules::kNone;
        if (folded == LatinRules::kNone) {
            low = FoldAccents(lowerCase(text));
            return;
        }
        *out++ = QChar(folded);
    }
}

bool isOneCharacter(QStringView text) {
    return !text.isEmpty() && codePointAt(text, 0).size == text.size();
}

QString BuildingTitle(QStringView title, QStringView source) {
    return StripExtension(title, true, source == u"F");
}

QStringView EntryText(QStringView text, DicNumber dictionary) {
    if (isOneCharacter(text))
        return {};
    return dictionary == DicNumber::Static ? withoutStaticTail(text) : PunctuationTrimmed(text);
}

} // namespace tessaro
