#pragma once
// An allocator drawing from a shared BlockPool, for std::allocate_shared: an object and its reference
// count live in one recycled block, and the pool lives as long as any block of it is out, so shared
// objects may outlive whoever made them.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/BlockPool.h"

namespace engine {

template <class T>
class PoolAllocator {
  public:
    using value_type = T;

    explicit PoolAllocator(std::shared_ptr<BlockPool> pool) : pool_(std::move(pool)) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : pool_(other.pool()) {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                      "over-aligned types need their own pool");
        return static_cast<T*>(pool_->Take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) { pool_->Give(p, n * sizeof(T)); }

    const std::shared_ptr<BlockPool>& pool() const { return pool_; }
    template <class U>
    bool operator==(const PoolAllocator<U>& other) const {
        return pool_ == other.pool();
    }

  private:
    std::shared_ptr<BlockPool> pool_;
};

// A new shared T in a block of `pool`.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(const std::shared_ptr<BlockPool>& pool, Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(pool), std::forward<Args>(args)...);
}

}  // namespace engine
