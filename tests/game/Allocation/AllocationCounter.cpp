#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

// glibc's own entry points: the replacements below count and forward to them.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
// RAGFLING_ALLOC_TRACE=N prints the call stacks of the first N counted allocations to stderr (resolve
// the offsets with addr2line -f -C -e PROGRAM): how to find what allocates.
long traceLimit = -1;
thread_local bool tracing = false;

void Trace() {
    if (tracing || allocations.load(std::memory_order_relaxed) > traceLimit) return;
    tracing = true;
    void* frames[24];
    int n = backtrace(frames, 24);
    static const char kRule[] = "---- allocation\n";
    (void)!write(2, kRule, sizeof kRule - 1);
    backtrace_symbols_fd(frames, n, 2);
    tracing = false;
}

void Count() {
    if (!counting.load(std::memory_order_relaxed)) return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (traceLimit > 0) Trace();
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    Count();
    void* p = __libc_memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}

}  // extern "C"

namespace game::test {

long AllocationsDuring(void (*frames)(void*), void* context) {
    if (traceLimit < 0) {
        const char* limit = std::getenv("RAGFLING_ALLOC_TRACE");
        traceLimit = limit ? std::atol(limit) : 0;
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder now, outside any measured window
    }
    allocations = 0;
    counting = true;
    frames(context);
    counting = false;
    return allocations.load();
}

}  // namespace game::test
