#include "core/dictionary/duplicatetable.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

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
    m_slotCount = slotsFor(capacity);
    m_mask = m_slotCount - 1;
    m_memory = emptySlots(m_slotCount);
    m_slots = static_cast<Slot*>(m_memory.get());
}

void DuplicateTable::reserve(qsizetype capacity) {
    if (slotsFor(capacity) > m_slotCount)
        rehash(slotsFor(capacity));
}

// At most half the slots are used, so a search soon meets an empty one.
qsizetype DuplicateTable::slotsFor(qsizetype capacity) {
    return qsizetype(std::bit_ceil(quint64(std::max<qsizetype>(capacity, 4) * 2)));
}

LargeMemory DuplicateTable::emptySlots(qsizetype count) {
    LargeMemory table = allocateLarge(size_t(count) * sizeof(Slot));
    if (!table)
        throw std::bad_alloc();
    return table;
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
    if (++m_size * 2 > m_slotCount)
        grow();
}

void DuplicateTable::grow() {
    rehash(m_slotCount * 2);
}

void DuplicateTable::rehash(qsizetype slotCount) {
    const LargeMemory oldMemory = std::exchange(m_memory, emptySlots(slotCount));
    const Slot* const old = std::exchange(m_slots, static_cast<Slot*>(m_memory.get()));
    const qsizetype oldCount = std::exchange(m_slotCount, slotCount);
    m_mask = slotCount - 1;
    for (qsizetype at = 0; at < oldCount; ++at) {
        if (old[at].text)
            m_slots[freeSlot(old[at].hash)] = old[at];
    }
}

qsizetype DuplicateTable::freeSlot(quint32 hash) const {
    qsizetype at = hash & m_mask;
    while (m_slots[at].text)
        at = (at + 1) & m_mask;
    return at;
}

} // namespace tessaro
