#pragma once
// Keeps the memory of freed blocks for the next block of the same size, so objects made and dropped over
// and over (an animation entry per shot, a tween per leg) stop costing a heap allocation. When it runs
// out it doubles what it holds of that size (at least two blocks), so the usual pattern of making the
// next object before the last one is dropped is served from the first allocation on. Blocks of more
// sizes than it tracks go straight to the heap. Not shared between threads.
#include <array>
#include <cstddef>

namespace engine {

class BlockPool {
  public:
    BlockPool() = default;
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Memory for `size` bytes with the default new alignment.
    void* Take(std::size_t size);
    // Gives back a block from Take with the same size.
    void Give(void* block, std::size_t size);
    // Blocks kept for reuse.
    std::size_t kept() const;

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        std::size_t size = 0;  // 0: unused
        FreeBlock* free = nullptr;
        std::size_t out = 0;  // blocks taken and not given back
    };
    SizeClass* ClassOf(std::size_t size, bool claim);

    std::array<SizeClass, 8> classes_{};
};

}  // namespace engine
