/*
 * Filters characters that file and folder names cannot hold out of typed text and reports them to
 * the user, with kListedOrder as the one source for both the test and the message.
 */
#include "core/editing/illegalchars.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr QStringView kListedOrder = u"/\\:*?\"<>|";

} // namespace

bool IsIllegalNameChar(QChar ch) {
    return kListedOrder.contains(ch);
}

IllegalCharGuardResult IllegalCharGuard(QStringView text, int caret) {
    const int start = std::clamp(caret, 0, int(text.size()));
    IllegalCharGuardResult r{QString(), start, false};
    r.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsIllegalNameChar(text[i])) {
            r.text.append(text[i]);
            continue;
        }
        r.removed = true;
        // Compared with the original caret, not the shrinking one: "::a" with the caret at 2 must
        // drop to 0, but testing against r.caret would stop at 1.
        if (i < start)
            --r.caret;
    }
    return r;
}

QString IllegalNameCharList() {
    QString list;
    for (QChar ch : kListedOrder) {
        list.append(u' ');
        list.append(ch);
    }
    return list;
}

QString IllegalCharMessage() {
    return text(293, "A file- or folder name cannot contain any of the following characters:") +
           IllegalNameCharList();
}

void ShowIllegalChar(UserPrompts& prompts) {
    prompts.status(IllegalCharMessage(), 0, 5, StatusColour::Red);
    prompts.errorSound();
}

} // namespace tessaro
