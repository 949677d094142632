/*
 * Checks when a delayed action runs and when it is dropped. Each test ties a counting action to a
 * host component, steps the harness by whole frames and reads the counter. The host's state
 * decides the outcome: it must stay alive and active until the delay is due.
 */
#include "game/GameController/TaskUtil.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace game {
namespace {

struct Host : engine::Component {};

// Destroys its target from the per-frame step, before that frame's delays are due to run.
struct Destroyer : engine::Component {
    engine::Ref<engine::SceneObject> target;
    long atFrame = 0;
    void Update() override {
        if (target && engine::Time::frameCount() == atFrame) scene().Destroy(target.get());
    }
};

TEST(TaskUtilDelay, ZeroRunsOnTheNextFrameNotAtOnce) {
    engine::Harness h;
    auto* host = h.Create("Host")->AddComponent<Host>();
    int calls = 0;
    TaskUtil::Delay(
        host, [&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0);
    h.Step();
    EXPECT_EQ(calls, 1);
}

TEST(TaskUtilDelay, AHostDeactivatedOrDestroyedFirstDropsTheAction) {
    engine::Harness h(0.1f);
    auto* sleeper = h.Create("Sleeper")->AddComponent<Host>();
    auto* doomed = h.Create("Doomed")->AddComponent<Host>();
    int calls = 0;
    TaskUtil::Delay(
        sleeper, [&] { ++calls; }, 0.5f);
    TaskUtil::Delay(
        doomed, [&] { ++calls; }, 0.5f);
    // Two steps of 0.1 s leave both 0.5 s delays pending, so the hosts go away while their actions
    // still wait.
    h.Step(2);
    sleeper->gameObject()->SetActive(false);
    h.scene().Destroy(doomed->gameObject());
    h.Step(10);
    // Waking the host must not revive its action, even a full second later.
    sleeper->gameObject()->SetActive(true);
    h.Step(10);
    EXPECT_EQ(calls, 0);
}

TEST(TaskUtilDelay, AHostDestroyedEarlierInTheFrameTheDelayIsDueDropsIt) {
    engine::Harness h(0.1f);
    auto* host = h.Create("Level")->AddComponent<Host>();
    auto* destroyer = h.Create("Replay")->AddComponent<Destroyer>();
    int calls = 0;
    // 0.25 s falls between the second and third step, so the delay is due on the third, the frame
    // Destroyer acts in.
    TaskUtil::Delay(
        host, [&] { ++calls; }, 0.25f);
    destroyer->target = host->gameObject();
    destroyer->atFrame = engine::Time::frameCount() + 3;  // the frame at which 0.3 s have passed
    h.Step(5);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace game
