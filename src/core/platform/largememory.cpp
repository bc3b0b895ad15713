#include "core/platform/largememory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace tessaro {
namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void LargeMemoryFree::operator()(void* memory) const {
    std::free(memory);
}

LargeMemory allocateLarge(std::size_t bytes) {
    if (bytes < kHugePage)
        return LargeMemory(std::calloc(1, bytes));
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    LargeMemory memory(std::aligned_alloc(kHugePage, rounded));
    if (!memory)
        return memory;
    // Only advice: without huge pages the memory is the same, filled page by page.
    ::madvise(memory.get(), rounded, MADV_HUGEPAGE);
    std::memset(memory.get(), 0, rounded);
    return memory;
}

} // namespace tessaro
