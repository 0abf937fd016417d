/*
 * Replaces the global operator new and delete with versions that put a header before each malloc
 * block. The header records the block size and whether counting was on when the block was taken.
 * take adds counted sizes to inUse and raises peak, give subtracts them again, and
 * startCountingHeap resets both counters before turning counting on.
 */
#include "tests/support/heap_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Every block starts with its size and whether it is counted, keeping the alignment of malloc.
struct alignas(std::max_align_t) BlockHeader {
    std::size_t size;
    // give reads this per-block flag, so it subtracts exactly what take added, whatever the
    // counting state is at free time.
    bool counted;
};

std::atomic<bool> counting{false};
std::atomic<long> inUse{0};
std::atomic<long> peak{0};

void* take(std::size_t size) {
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (header == nullptr)
        throw std::bad_alloc();
    header->size = size;
    header->counted = counting.load(std::memory_order_relaxed);
    if (header->counted) {
        long now = inUse += static_cast<long>(size);
        long highest = peak.load();
        // compare_exchange_weak reloads highest when it fails, so the loop stops once peak is at
        // least now. For example, with peak 100 and now 150, peak becomes 150.
        while (now > highest && !peak.compare_exchange_weak(highest, now)) {
        }
    }
    // The caller gets the address just past the header. The header's max_align_t alignment keeps
    // that address aligned like plain malloc.
    return header + 1;
}

void give(void* block) {
    if (block == nullptr)
        return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    if (header->counted)
        inUse -= static_cast<long>(header->size);
    std::free(header);
}

}  // namespace

namespace zorvik::testing {

void startCountingHeap() {
    inUse = 0;
    peak = 0;
    counting = true;
}

void stopCountingHeap() {
    counting = false;
}

long heapPeak() {
    return peak.load();
}

}  // namespace zorvik::testing

void* operator new(std::size_t size) {
    return take(size);
}
void* operator new[](std::size_t size) {
    return take(size);
}
void operator delete(void* block) noexcept {
    give(block);
}
void operator delete[](void* block) noexcept {
    give(block);
}
// The sized forms ignore the size argument because the header already holds it.
void operator delete(void* block, std::size_t) noexcept {
    give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    give(block);
}
