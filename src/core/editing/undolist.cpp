/*
 * Keeps the texts in a list with m_index at the current one and m_maximum at the furthest that
 * redo may reach; -1 in m_index means before the first text.
 */
#include "core/editing/undolist.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kGrowth = 50;

} // namespace

void UndoList::AddToUndo(const QString& text) {
    if (m_index >= 0 && m_texts.at(m_index) == text)
        return;
    ++m_index;
    // Grows in steps, before the write, so the slot at m_index exists.
    if (m_index >= m_texts.size() - 1)
        m_texts.resize(m_texts.size() + kGrowth);
    m_texts[m_index] = text;
    m_maximum = std::max(m_maximum, m_index);
}

std::optional<QString> UndoList::undo() {
    if (m_index < 0)
        return std::nullopt;
    --m_index;
    return m_index < 0 ? QString() : m_texts.at(m_index);
}

std::optional<QString> UndoList::redo() {
    if (m_index >= m_maximum)
        return std::nullopt;
    ++m_index;
    return m_texts.at(m_index);
}

void UndoList::reset() {
    // The old texts stay in the list, but redo cannot reach them while m_maximum is -1.
    m_index = -1;
    m_maximum = -1;
}

} // namespace tessaro
