// The slow motion of hits: 0.175 time with a shrunk physics step, always over 1.1 s of real time later,
// whatever happens meanwhile.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/GameController/GameSceneFixture.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/SlowMotion.h"
#include "game/GameSpecial/StickManPartLvBonus.h"

namespace game::test {
namespace {

using SlowMotionTest = GameSceneTest;

TEST_F(SlowMotionTest, StartsOnAHitAndEndsAfterRealSeconds) {
    WriteFight("LevelBonus/LevelBonus_1");
    Boot();
    controller->LoadLevelBonus(1);
    h.Step();
    StickManPartLvBonus::OnSlowMotion.Raise();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.175f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.0035f);
    EXPECT_TRUE(controller->CurrentLevelBonus->IsSlowing);
    h.Advance(0.6f);
    // A second hit does not extend it.
    StickManPartLvBonus::OnSlowMotion.Raise();
    h.Advance(0.45f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.175f);
    h.Advance(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_FALSE(controller->CurrentLevelBonus->IsSlowing);
}

TEST_F(SlowMotionTest, EndsEvenWhenTheFightIsLeftMeanwhile) {
    WriteFight("LevelBonus/LevelBonus_1");
    Boot();
    controller->LoadLevelBonus(1);
    h.Step();
    StickManPartLvBonus::OnSlowMotion.Raise();
    controller->DestroyLevelBonus();
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.175f);
    h.Advance(0.65f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(SlowMotion::Running());
}

}  // namespace
}  // namespace game::test
