/*
 * Checks when tweens start, what value they hold at a given moment and how often their callbacks
 * run. Each test builds tweens, advances simulated time and compares the value with one worked out
 * by hand, mostly with a linear ease so that progress equals elapsed time over duration. Time
 * scale, pauses, delays and loops change how elapsed time turns into progress. The last tests
 * cover the transform helpers and curve easing.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

// Built without the fixture's helper, which would set a linear ease. Halfway, 1 - (1 - 0.5)^2 =
// 0.75.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1, 1);
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// One row of the loop table: the settings, the time to advance, and the value, activity and step
// count expected then. A negative loop count never ends.
struct LoopCase {
    int loops;
    LoopType type;
    float seconds;
    float expected;
    // Whether the tween is still alive at that time.
    bool active;
    // Finished passes, the last one included: 2.25 s of 1 s passes gives 2.
    int steps;
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    const LoopCase cases[] = {
        {3, LoopType::Restart, 1.5f, 0.5f, true, 1},
        {3, LoopType::Restart, 2.25f, 0.25f, true, 2},
        {3, LoopType::Restart, 3.5f, 1, false, 3},
        {2, LoopType::Yoyo, 1.25f, 0.75f, true, 1},
        {2, LoopType::Yoyo, 3, 0, false, 2},  // an even number of yoyo passes ends at the start
        {3, LoopType::Yoyo, 4, 1, false, 3},
        {-1, LoopType::Yoyo, 10.25f, 0.25f, true, 10},
        {-1, LoopType::Restart, 7.5f, 0.5f, true, 7},
        {0, LoopType::Restart, 1.5f, 1, false, 1},  // 0 counts as one pass
    };
    for (const LoopCase& c : cases) {
        // A harness per case keeps the tweens and clock of one row out of the next.
        Harness run{kFrame};
        float v = 0;
        int steps = 0;
        Tween t = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&steps] { ++steps; });
        run.Advance(c.seconds);
        // The rows share the same assertions, so the label tells which one failed.
        std::string label = std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart") +
                            " at " + std::to_string(c.seconds);
        EXPECT_NEAR(v, c.expected, 1e-5f) << label;
        EXPECT_EQ(t.IsActive(), c.active) << label;
        EXPECT_EQ(steps, c.steps) << label;
    }
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    Transform* t = h.Create("mover")->transform();
    Tween move = Tweens::Move(t, {2, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    h.Advance(0.25f);
    // Moved by someone else during the delay: the tween starts from there.
    t->SetPosition({1, 0, 0});
    h.Advance(0.25f);
    EXPECT_EQ(t->position(), Vec3(1, 0, 0));
    // Halfway from 1 to 2 is 1.5. Had the start been read when the tween was made, at 0, this
    // would be 1.
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(t->position().x, 1.5f);
    h.Advance(0.5f);
    EXPECT_EQ(t->position(), Vec3(2, 0, 0));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, OnCompleteRunsOnceAndAgainAfterARestart) {
    int completions = 0;
    // Without auto-kill the finished tween stays active, which is what lets Restart work later.
    // The extra 1.5 s show that completion does not repeat by itself.
    Tween t = TweenValue(1, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    h.Advance(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsComplete());

    t.Restart();
    EXPECT_FLOAT_EQ(value, 0);  // back to the start values at once
    h.Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    h.Advance(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, PauseHoldsThePositionAndPlayGoesOn) {
    Tween t = TweenValue(1, 1);
    h.Advance(0.25f);
    t.Pause();
    // This second does not count: the next 0.25 s bring the tween to 0.5, not past its end.
    h.Advance(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    h.Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float scaled = 0, real = 0;
    Tweens::Float(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Float(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.175f);
    h.Advance(1);
    EXPECT_FLOAT_EQ(real, 1);
    EXPECT_NEAR(scaled, 0.175f, 1e-5f);
    // Advance counts unscaled seconds. The scaled tween needs 1 / 0.175, about 5.71 of them, and
    // one has already passed.
    h.Advance(1 / 0.175f - 1);
    EXPECT_FLOAT_EQ(scaled, 1);
}

// At half speed one scaled second takes two real ones, so the call made second fires first. Both
// entries are stamped with the real clock to make that visible.
TEST_F(TweenTest, DelayedCallRunsOnScaledTimeUnlessAskedForRealTime) {
    std::vector<std::string> calls;
    Tweens::DelayedCall(1,
                        [&] { calls.push_back("scaled@" + std::to_string(Time::realtimeSinceStartup())); });
    Tweens::DelayedCall(
        1, [&] { calls.push_back("real@" + std::to_string(Time::realtimeSinceStartup())); }, true);
    Time::SetTimeScale(0.5f);
    h.Advance(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"real@1.000000", "scaled@2.000000"}));
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrameAndKillsInsideTheLoopAreSafe) {
    // -1 lies outside the tween's 0 to 1 range, so it shows that the setter has not run.
    float later = -1;
    float victim = 0;
    Tween second;
    TweenValue(1, 0.5f).OnComplete([&] {
        second = Tweens::Float(0, 1, 1, [&](float v) { later = v; }).SetEase(Ease::Linear);
        // Kills another tween while the system is still in its update, which must carry on past
        // the removed one.
        Tweens::KillById("victim");
    });
    Tween killed = Tweens::Float(0, 1, 1, [&](float v) { victim = v; }).SetId("victim");
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(later, -1);  // made this frame, not advanced yet
    EXPECT_FALSE(killed.IsActive());
    // The value is recorded rather than computed, since the point is just that it stays put after
    // the kill.
    float victimWhenKilled = victim;
    h.Step();
    EXPECT_FLOAT_EQ(later, kFrame);
    EXPECT_FLOAT_EQ(victim, victimWhenKilled);
}

TEST_F(TweenTest, TransformShortcuts) {
    Transform* parent = h.Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    Transform* child = h.Create("child", parent)->transform();
    Tweens::MoveLocal(child, {0, 2, 0}, 1).SetEase(Ease::Linear);
    Tweens::Scale(parent, 3, 1).SetEase(Ease::Linear);
    Transform* spinner = h.Create("spinner")->transform();
    // From 350 the nearest 30 is 390. The rotation is not wrapped at 360, so halfway reads 370.
    spinner->SetRotation(350);
    Tweens::Rotate(spinner, 30, 1).SetEase(Ease::Linear);  // the short way: +40 degrees
    h.Advance(0.5f);
    EXPECT_EQ(child->localPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(parent->localScale(), Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(spinner->rotation(), 370);
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(child->position().y, 6);  // local (0, 2) under a parent scaled 3 times
    EXPECT_FLOAT_EQ(spinner->rotation(), 390);

    // Must exist before the call below in order to catch its message. A null target yields an
    // inactive handle and a log entry.
    LogCapture log;
    EXPECT_FALSE(Tweens::Move(nullptr, {}, 1).IsActive());
    EXPECT_TRUE(log.Contains("Tweens::Move: expected a Transform"));
}

TEST_F(TweenTest, CurveEaseSpansTheCurveWhateverItsLength) {
    // Keys over 2 s of curve time, played over a 1 s tween.
    AnimationCurve curve{{Keyframe{0, 0, 0, 0}, Keyframe{2, 1, 0, 0}}};
    TweenValue(10, 1).SetEase(curve);
    // A quarter of the tween maps to 0.5 s of the curve's 2 s. With flat tangents that is 3 x
    // 0.25^2 - 2 x 0.25^3 = 0.15625, times 10.
    h.Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 1.5625f);
    h.Advance(0.75f);
    EXPECT_FLOAT_EQ(value, 10);
}

}  // namespace
