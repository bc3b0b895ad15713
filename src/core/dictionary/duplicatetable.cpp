#include "core/dictionary/duplicatetable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tessaro {
namespace {

// A quick multiplicative hash of the code units, four at a time, its high half folded into the
// low bits that pick a slot. Texts here are short, so this beats a general-purpose hash.
quint32 hashOf(QStringView text) {
    constexpr quint64 kFactor = 0x9E3779B97F4A7C15;
    quint64 hash = quint64(text.size()) * kFactor;
    const char16_t* at = text.utf16();
    for (qsizetype left = text.size(); left > 0; left -= 4, at += 4) {
        quint64 part = 0;
        std::memcpy(&part, at, sizeof(char16_t) * std::min<qsizetype>(left, 4));
        hash = (hash ^ part) * kFactor;
    }
    return quint32(hash ^ (hash >> 32));
}

} // namespace

void DuplicateTable::clear(qsizetype capacity) {
    m_size = 0;
    m_slots.clear();
    // At most half the slots are used, so a search soon meets an empty one.
    resize(qsizetype(std::bit_ceil(quint64(std::max<qsizetype>(capacity, 4) * 2))));
}

DuplicateTable::Place DuplicateTable::find(QStringView text) const {
    const quint32 hash = hashOf(text);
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
