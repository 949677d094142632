// A block pool hands a freed block to the next object of its size, and its blocks stay good for as long
// as any shared object made in them lives.
#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/PoolAllocator.h"

namespace engine {
namespace {

TEST(BlockPool, AGivenBackBlockIsTheNextOneTakenOfItsSizeOnly) {
    BlockPool pool;
    void* small = pool.Take(48);
    pool.Give(small, 48);
    void* large = pool.Take(64);
    EXPECT_NE(large, small);
    EXPECT_EQ(pool.Take(48), small);
    pool.Give(small, 48);
    pool.Give(large, 64);
}

TEST(BlockPool, RunningOutItMakesRoomAheadSoTheNextObjectCanExistBeforeTheLastGoes) {
    BlockPool pool;
    void* first = pool.Take(32);
    EXPECT_EQ(pool.kept(), 1u) << "a spare for the one made before this one is dropped";
    void* second = pool.Take(32);
    EXPECT_EQ(pool.kept(), 0u);
    void* third = pool.Take(32);
    EXPECT_EQ(pool.kept(), 1u) << "doubled: four blocks, three out";
    for (void* block : {first, second, third}) pool.Give(block, 32);
    EXPECT_EQ(pool.kept(), 4u);
}

TEST(BlockPool, ASharedObjectKeepsItsBlockUntilTheLastWeakReferenceGoes) {
    auto pool = std::make_shared<BlockPool>();
    auto first = MakePooled<std::string>(pool, "first");
    const void* firstBlock = first.get();
    std::weak_ptr<std::string> watcher = first;
    first.reset();
    auto second = MakePooled<std::string>(pool, "second");
    auto third = MakePooled<std::string>(pool, "third");
    EXPECT_NE(second.get(), firstBlock);
    EXPECT_NE(third.get(), firstBlock);
    watcher.reset();
    auto fourth = MakePooled<std::string>(pool, "fourth");
    EXPECT_EQ(fourth.get(), firstBlock);
    EXPECT_EQ(*fourth, "fourth");
}

TEST(BlockPool, ObjectsOutliveWhoeverMadeThePool) {
    auto pool = std::make_shared<BlockPool>();
    auto kept = MakePooled<std::string>(pool, std::string(100, 'x'));
    pool.reset();  // the maker is gone; the object's own allocator keeps the pool
    EXPECT_EQ(kept->size(), 100u);
    kept.reset();  // gives the block back and frees the pool with it (the sanitizer phase checks)
}

}  // namespace
}  // namespace engine
