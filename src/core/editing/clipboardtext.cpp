#include "core/editing/clipboardtext.h"

#include "core/text/texttrim.h"

#include <array>

namespace tessaro {
namespace {

// One flag per code 0..255: the characters a clipboard line may not bring into a title.
constexpr std::array<bool, 256> makeClipboardBlanks() {
    std::array<bool, 256> flags{};
    for (int code = 0; code <= 31; ++code)
        flags[code] = true;
    for (int code :
         {34, 42, 47, 58, 63, 92, 124, 127, 129, 141, 143, 144, 149, 157, 160, 172, 176, 182})
        flags[code] = true;
    return flags;
}

constexpr std::array<bool, 256> kClipboardBlanks = makeClipboardBlanks();

bool becomesBlank(QChar ch) {
    return ch.unicode() > 255 || kClipboardBlanks[ch.unicode()];
}

bool isSpaceOrControl(QChar ch) {
    return ch.isSpace() || ch.category() == QChar::Other_Control;
}

} // namespace

QString CleanClipboardText(QStringView text) {
    QString result = text.toString();
    for (QChar& ch : result) {
        if (becomesBlank(ch))
            ch = u' ';
    }
    return result;
}

QString CollapseSpaces(QStringView text) {
    const QStringView trimmed = dropWhile(chopWhile(text, isSpaceOrControl), isSpaceOrControl);
    QString result;
    result.reserve(trimmed.size());
    for (QChar ch : trimmed) {
        if (ch != u' ' || !result.endsWith(u' '))
            result.append(ch);
    }
    return result;
}

QString CutAtWordEnd(QStringView text, int limit) {
    if (text.size() <= limit)
        return TrimTrailingSpaces(text);
    if (limit <= 0)
        return {};
    const QStringView head = text.first(limit);
    const qsizetype blank = head.lastIndexOf(u' ');
    return TrimTrailingSpaces(blank >= 0 ? head.first(blank + 1) : head);
}

} // namespace tessaro
