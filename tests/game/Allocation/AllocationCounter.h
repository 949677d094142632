#pragma once
// Counts heap allocations of every kind while a stretch of frames runs: the program replaces malloc and
// its relatives (operator new, the C library, SDL and Box2D all end there), counting only inside the
// measured window, on every thread.
namespace game::test {

// The allocations made while `frames` runs.
long AllocationsDuring(void (*frames)(void*), void* context);

template <class Frames>
long AllocationsDuring(Frames frames) {
    return AllocationsDuring([](void* f) { (*static_cast<Frames*>(f))(); }, &frames);
}

}  // namespace game::test
