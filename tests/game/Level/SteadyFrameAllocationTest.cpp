// A steady frame makes no heap allocation: each shipped level in the game scene runs three seconds of
// frames (a bow's or a bomb dropper's whole cycle) without one once its first second is over; loading and
// the first frames may allocate. A counting global operator new counts only inside the measured window,
// on every thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

// The allocations made while `frames` runs.
template <class Frames>
long AllocationsDuring(Frames frames) {
    allocations = 0;
    counting = true;
    frames();
    counting = false;
    return allocations.load();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
// The nothrow forms too: the library's temporary buffers (a stable sort's) come from them, and they are
// freed by the deletes below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace game::test {
namespace {

constexpr float SettleSeconds = 1;
constexpr int MeasuredFrames = 180;

class SteadyLevelFrame : public GameScreensTest, public testing::WithParamInterface<int> {};

template <class Type>
std::vector<Type> Every() {
    std::vector<Type> all;
    for (const auto& [value, name] : engine::EnumNames<Type>::values) all.push_back(value);
    return all;
}

TEST_P(SteadyLevelFrame, AllocatesNothingAfterTheFirstSecond) {
    // Everything owned: the unlock offer of levels 3, 8, 13, … is a screen opening, not a steady frame.
    StartOnHome([] {
        SectionSettings::SetListLineActives(Every<LineType>());
        SectionSettings::SetListSkinActives(Every<SkinType>());
        SectionSettings::SetListHatActives(Every<HatType>());
    });
    controller->LoadLevel(GetParam());
    Step();
    ASSERT_NE(Level(), nullptr);
    Advance(SettleSeconds);
    EXPECT_EQ(AllocationsDuring([&] { Step(MeasuredFrames); }), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyLevelFrame,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// Every trap prefab at once, each in its own corner of the one scene.
TEST(SteadyGalleryFrame, AllocatesNothingAfterTheFirstSecond) {
    engine::Harness h;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Scenes/TrapGallery"));
    h.Advance(SettleSeconds);
    EXPECT_EQ(AllocationsDuring([&] { h.Step(MeasuredFrames); }), 0);
}

}  // namespace
}  // namespace game::test
