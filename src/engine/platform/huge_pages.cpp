#include "engine/platform/huge_pages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

#include <malloc.h>
#include <sys/mman.h>

namespace PL {
namespace {

constexpr size_t hugePage = size_t{2} << 20;
constexpr size_t smallestForHugePages = 2 * hugePage;

/// Advises the whole huge pages within a block, and returns the first of them.
void* Advise(void* block, size_t bytes) {
    if (std::align(hugePage, hugePage, block, bytes) != nullptr) {
        madvise(block, bytes / hugePage * hugePage, MADV_HUGEPAGE);
    }
    return block;
}

}  // namespace

std::shared_ptr<uint8_t> AllocateHugePages(size_t bytes) {
    // A huge page is taken whole however little of it is used, which would cost a small block more memory than it
    // saves time.
    const bool isLarge = bytes >= smallestForHugePages;
    const size_t mapped = isLarge ? bytes + 2 * hugePage : std::max<size_t>(bytes, 1);
    void* block = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return {static_cast<uint8_t*>(isLarge ? Advise(block, mapped) : block),
            [block, mapped](uint8_t*) { munmap(block, mapped); }};
}

void GrowHeapInHugePages() {
    // The largest that the allocator can be told to take from its heap. Untouched, the blocks cost addresses only.
    constexpr int blockSize = 31 << 20;
    std::array<void*, 3> blocks{};
    if (mallopt(M_MMAP_THRESHOLD, blockSize + 1024) == 0 || mallopt(M_TRIM_THRESHOLD, 4 * blockSize) == 0) {
        return;
    }
    // A heap for each thread would keep what a decoder has freed from everyone else, but a single one made the main
    // thread wait for its lock while the decoders allocated; a second one takes them out of its way.
    mallopt(M_ARENA_MAX, 2);
    for (void*& block : blocks) {
        block = std::malloc(blockSize);
        Advise(block, blockSize);
    }
    std::ranges::for_each(blocks, std::free);
}

void LetHeapShrink() {
    // Above a quad list's size, so that the frames' buffers stay in the heap.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
}

}  // namespace PL
