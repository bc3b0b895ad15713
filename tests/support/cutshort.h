#pragma once

#include "core/retitle/journalfile.h"

#include <gtest/gtest.h>

namespace tessaro::test {

// Makes the finished run of the journal one that was cut short: its last entries (the end, by
// default) are dropped, as if the program had stopped before it wrote them.
inline void cutShort(const QString& journalPath, int entriesDropped = 1) {
    QList<JournalEntry> entries = ReadJournal(journalPath).entries;
    ASSERT_GT(entries.size(), entriesDropped);
    entries.resize(entries.size() - entriesDropped);
    JournalWriter writer;
    ASSERT_TRUE(writer.create(journalPath));
    ASSERT_TRUE(writer.write(entries));
    ASSERT_TRUE(writer.close());
}

} // namespace tessaro::test
