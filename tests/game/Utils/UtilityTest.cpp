/*
 * Checks delayed calls against scaled game time, with a harness that advances 0.1 s per step.
 */
#include "game/Utils/Utility.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

TEST(UtilityDelay, RunsOnceAfterItsGameTimeAndWaitsOutAPause) {
    engine::Harness h(0.1f);
    int calls = 0;
    Utility::Delay([&] { ++calls; }, 0.45f);
    // Four steps make 0.4 s, short of 0.45. The ten paused steps add nothing, so the next one
    // reaches 0.5 and fires.
    h.Step(4);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(0);
    h.Step(10);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1);
    h.Step();
    EXPECT_EQ(calls, 1);
    h.Step(10);
    EXPECT_EQ(calls, 1);
}

TEST(UtilityDelay, AKilledDelayNeverRuns) {
    engine::Harness h(0.1f);
    int calls = 0;
    engine::SequenceHandle delay = Utility::Delay([&] { ++calls; }, 0.2f);
    // Adds 10 so the total tells the delays apart: 11 would mean the killed one ran too.
    Utility::Delay([&] { calls += 10; }, 0.2f);
    h.Step();
    Utility::Kill(delay);
    h.Step(5);
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace game
