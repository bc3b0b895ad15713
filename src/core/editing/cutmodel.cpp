/*
 * Turns caret positions in the unchanged text into two counts and makes the preview afresh from
 * both, so the order in which they are set does not matter.
 */
#include "core/editing/cutmodel.h"

#include "core/text/texttrim.h"

#include <algorithm>

namespace tessaro {

CutModel::CutModel(QString text)
    : m_text(std::move(text)) {
    reset();
}

void CutModel::reset() {
    m_leading = 0;
    m_trailing = 0;
    m_leadingEnabled = true;
    m_trailingEnabled = true;
    m_preview = m_text;
}

bool CutModel::setLeading(int caret) {
    m_leading = std::clamp(caret, 0, int(m_text.size()));
    m_leadingEnabled = false;
    return cut();
}

bool CutModel::setTrailing(int caret) {
    // With 10 characters and the caret at 7, the last 3 are cut.
    m_trailing = int(m_text.size()) - std::clamp(caret, 0, int(m_text.size()));
    m_trailingEnabled = false;
    return cut();
}

bool CutModel::cut() {
    m_preview = CutCharacters(m_text, m_leading, m_trailing);
    if (!m_preview.isEmpty())
        return true;
    reset();
    return false;
}

} // namespace tessaro
