#include "core/text/textfold.h"

#include "core/io/windows1252.h"
#include "core/text/textcase.h"

#include <string_view>
#include <utility>

namespace tessaro {
namespace {

constexpr std::pair<std::u16string_view, char16_t> kAccentFolds[] = {
    {u"áàäâå", u'a'}, {u"éèëê", u'e'}, {u"íìïî", u'i'}, {u"óòöôø", u'o'},
    {u"úùüû", u'u'},  {u"ñ", u'n'},    {u"ç", u'c'}};

} // namespace

bool isPlainLetter(QChar ch) {
    return ch >= u'a' && ch <= u'z';
}

QChar throughCodePage(QChar ch) {
    return windows1252::contains(ch.unicode()) ? ch : QChar(u'?');
}

QChar FoldAccent(QChar ch) {
    for (const auto& [accented, plain] : kAccentFolds) {
        if (accented.find(ch.unicode()) != std::u16string_view::npos)
            return QChar(plain);
    }
    return ch;
}

QString FoldAccents(QStringView text) {
    QString result = text.toString();
    for (QChar& ch : result) {
        if (!isPlainLetter(ch))
            ch = FoldAccent(throughCodePage(ch));
    }
    return result;
}

QString FoldEdgeChar(QStringView text, TextEdge edge) {
    QString result = lowerCase(text);
    if (!result.isEmpty()) {
        // Every fold is a plain letter, and only accented letters fold.
        QChar& ch = edge == TextEdge::First ? result.front() : result.back();
        ch = FoldAccent(ch);
    }
    return result;
}

} // namespace tessaro
