#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Fresh memory costs a page fault for every 4 KiB, which is most of what loading a picture costs. Huge pages take one
// for every 2 MiB. Where the system has none, these work as ordinary memory does.
namespace PL {

/// Goes back to the system as soon as it is dropped. A block of less than two huge pages takes ordinary ones.
std::shared_ptr<uint8_t> AllocateHugePages(size_t bytes);

/// Has the next allocations come from huge pages, the graphics driver's above all.
void GrowHeapInHugePages();
/// Once the start is over: from then on, large blocks are mapped apart and go back to the system when freed, so that
/// art and shaders dropped later don't leave the heap at its highest.
void LetHeapShrink();

}  // namespace PL
