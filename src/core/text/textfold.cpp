#include "core/text/textfold.h"

#include "core/io/windows1252.h"
#include "core/text/codepoints.h"
#include "core/text/textcase.h"

#include <QList>

#include <algorithm>
#include <string_view>
#include <utility>

namespace tessaro {
namespace {

constexpr std::pair<std::u16string_view, char16_t> kAccentFolds[] = {
    {u"áàäâå", u'a'}, {u"éèëê", u'e'}, {u"íìïî", u'i'}, {u"óòöôø", u'o'},
    {u"úùüû", u'u'},  {u"ñ", u'n'},    {u"ç", u'c'}};

char32_t tableFold(char32_t ch) {
    for (const auto& [accented, plain] : kAccentFolds) {
        if (accented.find(char16_t(ch)) != std::u16string_view::npos)
            return plain;
    }
    return ch;
}

// The letter a character decomposes to when its canonical decomposition is that letter followed
// by non-spacing marks only; the character itself otherwise (Hangul syllables, for one, stay).
char32_t decomposedLetter(char32_t ch) {
    if (QChar::decompositionTag(ch) != QChar::Canonical)
        return ch;
    const QList<uint> parts = codePointText(ch).normalized(QString::NormalizationForm_D).toUcs4();
    const bool marksOnly = std::all_of(parts.cbegin() + 1, parts.cend(), [](uint part) {
        return QChar::category(part) == QChar::Mark_NonSpacing;
    });
    return marksOnly && QChar::isLetter(parts.front()) ? parts.front() : ch;
}

} // namespace

bool foldsToLetter(char32_t ch) {
    const char32_t folded = FoldAccent(lowerChar(ch));
    return windows1252::contains(ch) ? isPlainLetter(folded) : QChar::isLetter(folded);
}

bool isPlainLetter(char32_t ch) {
    return ch >= U'a' && ch <= U'z';
}

char32_t FoldAccent(char32_t ch) {
    if (windows1252::contains(ch))
        return tableFold(ch);
    // A letter that decomposes into one of the table ("ǿ" into "ø") folds on by the table.
    const char32_t letter = decomposedLetter(ch);
    return windows1252::contains(letter) ? tableFold(letter) : letter;
}

QString FoldAccents(QStringView text) {
    return mapCodePoints(text, FoldAccent);
}

QString FoldEdgeChar(QStringView text, TextEdge edge) {
    QString result = lowerCase(text);
    if (result.isEmpty())
        return result;
    const qsizetype at = edge == TextEdge::First ? 0 : result.size() - lastCodePoint(result).size;
    const CodePoint point = codePointAt(result, at);
    result.replace(at, point.size, codePointText(FoldAccent(point.value)));
    return result;
}

} // namespace tessaro
