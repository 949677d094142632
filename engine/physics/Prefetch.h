#pragma once
// Asks the processor to start loading memory that a loop reads a few iterations later. The world's
// per-step loops over every body, collider and joint chase pointers into objects spread over the heap;
// in large worlds waiting for each of them in turn costs more than the work done on them.
#include <cstddef>

namespace engine {

// Distance, in iterations, between asking for an object and using it.
inline constexpr size_t kPrefetchAhead = 4;

// The cache lines of [p + from, p + to); p is not null (a test for null here makes GCC drop the prefetches).
inline void Prefetch(const void* p, size_t from, size_t to) {
    const char* at = static_cast<const char*>(p);
    for (size_t offset = from; offset < to; offset += 64) __builtin_prefetch(at + offset);
    __builtin_prefetch(at + to - 1);
}

}  // namespace engine
