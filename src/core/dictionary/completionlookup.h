#pragma once

#include "core/dictionary/dictext.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tessaro {

class WordDictionary;

// One line of the completion list: an entry as learned and the dictionary it came from (the
// list shows active entries in blue, static ones in black).
struct Completion {
    QString text;
    DicNumber source;

    bool operator==(const Completion&) const = default;
};

struct CompletionList {
    QList<Completion> lines;
    // Nothing to complete: no line, or the first line is the typed word (case ignored).
    bool complete = true;
};

// The key a typed word is looked up by: lower-cased, accent-folded, its first character folded.
QString CompletionKey(QStringView word);

// The completions of a word: the entries whose folded text starts with the word's key, from the
// active dictionary and then the static one, each in letter-index order, at most maximum lines.
// An entry whose folded text equals that of the line before it is left out, so case variants
// appear once. An empty word lists nothing.
CompletionList Vulmemo(QStringView word, const WordDictionary& active,
                       const WordDictionary& staticDic, int maximum);

} // namespace tessaro
