#include "core/editing/wordmove.h"

#include "core/editing/textpositions.h"

namespace tessaro {
namespace {

// A word that moves to the front of the title carries its separating blank behind it.
QString leadingBlankToEnd(QString word) {
    if (word.startsWith(u' ')) {
        word.remove(0, 1);
        word.append(u' ');
    }
    return word;
}

// A word that came from the front of the title needs its separating blank in front of it.
QString trailingBlankToFront(QString word) {
    if (word.endsWith(u' ')) {
        word.chop(1);
        word.prepend(u' ');
    }
    return word;
}

} // namespace

ResRemoveWord RemoveWordAt(QStringView text, int caret) {
    ResRemoveWord r;
    if (text.isEmpty())
        return r;
    const int c = clampCaret(text, caret);
    int s = c + 1;
    while (wordCharAt(text, s - 1))
        --s;
    int e = c + 1;
    while (wordCharAt(text, e))
        ++e;
    int count = e - s;
    if (s > 1) {
        --s; // the blank before the word
        ++count;
    } else if (e < text.size()) {
        ++count; // the blank after the word, unless it ends the text
    }
    r.WordRemoved = text.sliced(s - 1, count).toString();
    r.Title = text.toString().remove(s - 1, count);
    r.RemovedFromPosition = s;
    r.NewPosition = s - 1;
    return r;
}

ResRemoveWord ReinsertWord(const ResRemoveWord& removed, WordDirection direction) {
    ResRemoveWord r = removed;
    const QStringView title = removed.Title;
    const bool fromStart = removed.RemovedFromPosition == 1;
    int p = std::clamp(removed.RemovedFromPosition, 1, std::max(1, int(title.size())));
    QString word = removed.WordRemoved;
    if (direction == WordDirection::Backward) {
        while (p > 1 && blankAt(title, p))
            --p;
        while (p > 1 && wordCharAt(title, p))
            --p;
        if (p == 1 && !fromStart)
            word = leadingBlankToEnd(word);
    } else {
        while (blankAt(title, p))
            ++p;
        while (wordCharAt(title, p))
            ++p;
        if (fromStart)
            word = trailingBlankToFront(word);
    }
    r.Title.insert(p - 1, word);
    r.NewPosition = p - 1 + (word.startsWith(u' ') ? 1 : 0);
    return r;
}

} // namespace tessaro
