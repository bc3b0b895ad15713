#pragma once

#include <cstddef>
#include <memory>

namespace tessaro {

// Memory for large tables that are filled at once (hundreds of thousands of entries): asked of
// the system in huge pages where it offers them, so filling it costs a few page faults instead of
// one per 4 KB. Zeroed.
struct LargeMemoryFree {
    void operator()(void* memory) const;
};
using LargeMemory = std::unique_ptr<void, LargeMemoryFree>;

// bytes of zeroed memory, or null when the system has none.
LargeMemory allocateLarge(std::size_t bytes);

} // namespace tessaro
