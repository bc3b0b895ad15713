#include "core/text/filenames.h"

#include "core/text/textcase.h"
#include "core/text/textfold.h"
#include "core/text/texttrim.h"

#include <algorithm>

namespace tessaro {
namespace {

bool isPathSeparator(QChar ch) {
    return ch == u'/' || ch == u'\\' || ch == u':';
}

bool foldsToNonLetter(QChar ch) {
    return !isPlainLetter(FoldAccent(lowerChar(ch)));
}

} // namespace

QString StripExtension(QStringView fileName, bool dropDot, bool stripTrailingNonLetters) {
    QStringView name = fileName;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0 && std::ranges::none_of(name.sliced(dot + 1), isPathSeparator))
        name.truncate(dropDot ? dot : dot + 1);
    if (stripTrailingNonLetters)
        name = chopWhile(name, foldsToNonLetter);
    return name.toString();
}

} // namespace tessaro
