#pragma once

#include "core/retitle/journalentry.h"

#include <QList>
#include <QString>

namespace tessaro {

// A move across file systems that the program was stopped in leaves one of: the copy's part file
// beside the target, the copy in place with its source still there, or only the copy. When the
// last operation of a journal's entries is such a move, brings it to one file: a part file that
// holds the start of its source goes, and so does a copy in place whose source is still there
// with the same size and content. Anything else is left as it is. Gives the files removed.
int SettleInterruptedMove(const QList<JournalEntry>& entries);

// ", N file(s) cleaned up" for a summary; empty for none.
QString CleanedUpRemark(int files);

} // namespace tessaro
