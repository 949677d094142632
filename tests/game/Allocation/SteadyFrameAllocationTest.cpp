// A steady frame makes no heap allocation: each shipped level in the game scene runs three seconds of
// frames (a bow's or a bomb dropper's whole cycle) without one once its first second is over; loading and
// the first frames may allocate.
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "game/Allocation/AllocationCounter.h"
#include "game/UI/Popup/GameScreensFixture.h"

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

// Every trap prefab at once, each in its own corner of the one scene. It settles half a second longer:
// the traps' first swings take Box2D's own contact pool (which grows by whole blocks) to its size.
TEST(SteadyGalleryFrame, AllocatesNothingOnceSettled) {
    engine::Harness h;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Scenes/TrapGallery"));
    h.Advance(SettleSeconds + 0.5f);
    EXPECT_EQ(AllocationsDuring([&] { h.Step(MeasuredFrames); }), 0);
}

}  // namespace
}  // namespace game::test
