#pragma once

#include "core/editing/textwords.h"

#include <QString>
#include <QStringView>

// Moving one word of a title: remove it with one adjacent blank, then put it back one word
// earlier or later.
namespace tessaro {

struct ResRemoveWord {
    QString Title;                // the title after the operation
    QString WordRemoved;          // the removed characters, with the one blank taken along
    int RemovedFromPosition = -1; // 1-based start of the removed characters; -1 for an empty text
    int NewPosition = 0;          // caret before the word (removal: where it stood)
};

// Removes the word at the caret and one adjacent blank: the blank before it, or the blank after
// it when the word starts the text.
ResRemoveWord RemoveWordAt(QStringView text, int caret);

// Puts the removed word back one word earlier (Backward) or later (Forward).
ResRemoveWord ReinsertWord(const ResRemoveWord& removed, WordDirection direction);

} // namespace tessaro
