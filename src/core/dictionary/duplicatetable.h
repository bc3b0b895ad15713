#pragma once

#include "core/platform/largememory.h"

#include <QStringView>

namespace tessaro {

// The texts of a word dictionary's entries by their hashes, so that learning a text compares it
// only with the entries of the same hash and length. Open addressing: each slot holds a text's
// hash, length and characters; the characters stay with the entries, which keep them unchanged
// until the table is cleared.
class DuplicateTable {
public:
    // Where a text is in the table, or where it goes.
    struct Place {
        qsizetype slot = 0;
        quint32 hash = 0;
        bool found = false;
    };

    // Empties the table, with room for capacity texts before it grows.
    void clear(qsizetype capacity);
    // Makes room for at least capacity texts before the table grows.
    void reserve(qsizetype capacity);

    // Compared exactly.
    Place find(QStringView text) const;
    // Puts a text that was not found at its place. The text must be the entry's own characters.
    void add(const Place& place, QStringView stored);

private:
    struct Slot {
        const QChar* text = nullptr; // none: empty
        quint32 hash = 0;
        quint32 size = 0;
    };

    // Twice the slots, the texts placed again by their hashes.
    void grow();
    // slotCount empty slots, the texts placed again by their hashes.
    void rehash(qsizetype slotCount);
    static qsizetype slotsFor(qsizetype capacity);
    qsizetype freeSlot(quint32 hash) const;

    static LargeMemory emptySlots(qsizetype count);

    LargeMemory m_memory;
    Slot* m_slots = nullptr;
    qsizetype m_slotCount = 0;
    qsizetype m_mask = 0;
    qsizetype m_size = 0;
};

} // namespace tessaro
