#include "core/editing/clipboardtext.h"

#include "core/io/windows1252.h"
#include "core/text/codepoints.h"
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

bool becomesBlank(char32_t ch) {
    if (ch <= 0xFF)
        return kClipboardBlanks[ch];
    // The characters Windows-1252 holds beyond Latin-1 stay blanked as they always were: the euro
    // sign, curly quotes and dashes, and with them its letters such as "Š". Of every other
    // script the letters, marks and digits are kept.
    return windows1252::contains(ch) || !(QChar::isLetterOrNumber(ch) || QChar::isMark(ch));
}

bool isSpaceOrControl(QChar ch) {
    return ch.isSpace() || ch.category() == QChar::Other_Control;
}

} // namespace

QString CleanClipboardText(QStringView text) {
    return mapCodePoints(text, [](char32_t ch) { return becomesBlank(ch) ? U' ' : ch; });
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
    QStringView head = text.first(limit);
    const qsizetype blank = head.lastIndexOf(u' ');
    if (blank >= 0)
        return TrimTrailingSpaces(head.first(blank + 1));
    if (head.back().isHighSurrogate())
        head.chop(1); // never half a surrogate pair
    return head.toString();
}

} // namespace tessaro
