#pragma once
// Replaces the global allocator with one that counts the allocations made
// while a test is watching. Include it in exactly one file of a test program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace quovix::engine::testing {
inline std::atomic<bool> gAllocWatching{false};
inline std::atomic<long> gAllocCount{0};
}  // namespace quovix::engine::testing

// Kept out of line: inlined into a caller, the free() below would meet a
// pointer the compiler knows came from operator new, and it warns of a
// mismatch that is none.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (quovix::engine::testing::gAllocWatching.load(std::memory_order_relaxed))
        ++quovix::engine::testing::gAllocCount;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
