/*
 * Cuts a file name down in up to two steps on a view and makes a string only at the end.
 */
#include "core/text/filenames.h"

#include "core/text/codepoints.h"
#include "core/text/textfold.h"

#include <algorithm>

namespace tessaro {
namespace {

bool isPathSeparator(QChar ch) {
    return ch == u'/' || ch == u'\\' || ch == u':';
}

} // namespace

QString StripExtension(QStringView fileName, bool dropDot, bool stripTrailingNonLetters) {
    QStringView name = fileName;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0 && std::ranges::none_of(name.sliced(dot + 1), isPathSeparator))
        name.truncate(dropDot ? dot : dot + 1);
    // Steps by whole code points so that no surrogate pair is split. "IMG_0012" ends as "IMG", and
    // a dot kept by dropDot false goes too.
    while (stripTrailingNonLetters && !name.isEmpty()) {
        const CodePoint last = lastCodePoint(name);
        if (foldsToLetter(last.value))
            break;
        name.chop(last.size);
    }
    return name.toString();
}

} // namespace tessaro
