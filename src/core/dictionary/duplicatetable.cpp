#include "core/dictionary/duplicatetable.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>

namespace tessaro {

void DuplicateTable::clear(qsizetype capacity) {
    m_size = 0;
    m_slots.clear();
    // At most half the slots are used, so a search soon meets an empty one.
    resize(qsizetype(std::bit_ceil(quint64(std::max<qsizetype>(capacity, 4) * 2))));
}

DuplicateTable::Place DuplicateTable::find(QStringView text) const {
    const auto hash = quint32(qHash(text));
    qsizetype at = hash & m_mask;
    for (; m_slots[at].text; at = (at + 1) & m_mask) {
        const Slot& slot = m_slots[at];
        if (slot.hash == hash && slot.size == text.size() &&
            QStringView(slot.text, slot.size) == text)
            return {at, hash, true};
    }
    return {at, hash, false};
}

void DuplicateTable::add(const Place& place, QStringView stored) {
    m_slots[place.slot] = {stored.data(), place.hash, quint32(stored.size())};
    if (++m_size * 2 > qsizetype(m_slots.size()))
        grow();
}

void DuplicateTable::grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    resize(qsizetype(old.size()) * 2);
    for (const Slot& slot : old) {
        if (slot.text)
            m_slots[freeSlot(slot.hash)] = slot;
    }
}

qsizetype DuplicateTable::freeSlot(quint32 hash) const {
    qsizetype at = hash & m_mask;
    while (m_slots[at].text)
        at = (at + 1) & m_mask;
    return at;
}

void DuplicateTable::resize(qsizetype slotCount) {
    m_slots.assign(slotCount, Slot{});
    m_mask = slotCount - 1;
}

} // namespace tessaro
