#pragma once

#include <QStringView>

#include <memory>
#include <vector>

namespace tessaro {

// Keeps many short texts in a few large blocks, so a dictionary of a hundred thousand entries
// makes a few dozen allocations instead of one per text. A kept text never moves; all of them go
// at once when the arena is cleared.
class TextArena {
public:
    // A copy of the text in the arena, valid until clear().
    QStringView add(QStringView text);
    void clear();

private:
    static constexpr qsizetype kBlockSize = qsizetype(1) << 17; // code units

    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    qsizetype m_blockSize = 0;
    qsizetype m_used = 0;
};

} // namespace tessaro
