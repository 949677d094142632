/*
 * Exercises the ways a tween ends early: a plain kill, a kill that completes, a kill by target or
 * id, and the loss of its target. Tests start tweens, advance the harness by some frames, kill,
 * then advance again to show that nothing moves or fires afterwards. Handles outlive the tweens
 * they name, so calls on dead ones are checked too.
 */
#include "TweenFixture.h"

using namespace engine;

namespace {

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueWhereItIs) {
    int completions = 0;
    Tween t = TweenValue(1, 1).OnComplete([&] { ++completions; });
    h.Advance(0.25f);
    t.Kill();
    h.Advance(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
    t.Restart();  // a dead handle does nothing
    h.Step();
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnCompleteOnce) {
    int completions = 0;
    Tween t = TweenValue(4, 1).SetLoops(3).SetDelay(1).OnComplete([&] { ++completions; });
    h.Step();
    // The 1 s delay has hardly begun, yet the kill writes the end value 4 and completes, skipping
    // the delay and all three loops.
    t.Kill(true);  // even before it has started
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(completions, 1);
    t.Kill(true);
    h.Advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByTargetOrIdTouchesOnlyThoseTweens) {
    Transform* a = h.Create("a")->transform();
    Transform* b = h.Create("b")->transform();
    Tween moveA = Tweens::Move(a, {1, 0, 0}, 1);
    Tween scaleA = Tweens::Scale(a, 2, 1);
    Tween moveB = Tweens::Move(b, {1, 0, 0}, 1).SetId("popup");
    // The address serves as the id here, so the int's value plays no part.
    int pointerId = 0;
    Tween valueTween = TweenValue(1, 1).SetId(&pointerId);
    EXPECT_TRUE(Tweens::IsTweening(a));

    // Two die: the move and the scale of `a`. The return value counts the tweens killed, so a
    // repeated kill of the same id gives 0.
    EXPECT_EQ(Tweens::KillTarget(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_FALSE(moveA.IsActive() || scaleA.IsActive());
    EXPECT_TRUE(moveB.IsActive());

    EXPECT_EQ(Tweens::KillById("popup", true), 1);
    EXPECT_EQ(b->position(), Vec3(1, 0, 0));
    EXPECT_EQ(Tweens::KillById("popup"), 0);
    EXPECT_EQ(Tweens::KillById(&pointerId), 1);
    EXPECT_FALSE(valueTween.IsActive());
}

class Counter : public Component {
  public:
    float amount = 0;
};

TEST_F(TweenTest, TargetDestroyedMidTweenDiesSilently) {
    SceneObject* object = h.Create("doomed");
    Transform* t = object->transform();
    auto* counter = object->AddComponent<Counter>();
    int completions = 0;
    Tween move = Tweens::Move(t, {5, 0, 0}, 1).OnComplete([&] { ++completions; });
    // A tween built from lambdas has no target to watch. SetTarget ties it to the counter, so it
    // ends with the object and the lambdas' raw pointer is no longer used.
    Tween count =
        Tweens::To([counter] { return counter->amount; }, [counter](float v) { counter->amount = v; }, 1, 1)
            .SetTarget(counter)
            .OnComplete([&] { ++completions; });
    TweenSequence sequence =
        Tweens::Sequence().Append(Tweens::Scale(t, 2, 1)).OnComplete([&] { ++completions; });
    h.Advance(0.5f);
    h.scene().Destroy(object);
    h.Advance(2);
    EXPECT_EQ(completions, 1);  // the sequence has no target of its own: it runs on, without its child
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(count.IsActive());
    move.Kill(true);
    EXPECT_EQ(completions, 1);
}

}  // namespace
