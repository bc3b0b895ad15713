#include "core/dictionary/textarena.h"

#include <algorithm>

namespace tessaro {

QStringView TextArena::add(QStringView text) {
    if (text.size() > m_blockSize - m_used) {
        // Blocks are left uninitialised, so pages nothing was written to cost no memory.
        m_blockSize = std::max(kBlockSize, text.size());
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(m_blockSize)));
        m_used = 0;
    }
    char16_t* const kept = m_blocks.back().get() + m_used;
    std::copy(text.utf16(), text.utf16() + text.size(), kept);
    m_used += text.size();
    return {kept, text.size()};
}

void TextArena::clear() {
    m_blocks.clear();
    m_blockSize = 0;
    m_used = 0;
}

} // namespace tessaro
