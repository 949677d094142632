/*
 * Checks how a sequence lays its parts on one timeline and plays it, forwards, looped and
 * backwards. Callbacks log a name with the scaled time into a shared list, so one comparison
 * covers both order and moment. The other checks sample a position or value partway through a
 * pass.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

class SequenceTest : public TweenTest {
  protected:
    std::vector<std::string> events;
    // The name is captured by copy because the callback runs long after the argument is gone. Five
    // characters cut the time rather than round it: 0.0625 becomes "0.062".
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::time()).substr(0, 5)); };
    }
    // The setter is null since these parts matter for their timing alone.
    Tween Part(const std::string& name, float duration) {
        return Tweens::Float(0, 1, duration, nullptr).OnComplete(Mark(name));
    }
};

// a runs 0 to 0.5 and b joins it at 0; the interval ends at 0.75, where the callback sits and d
// begins. Inserting c at 0.125 does not push the end back. "first" is due at 0 but fires on the
// first frame, at 0.0625.
TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunInTimelineOrder) {
    Tweens::Sequence()
        .Append(Part("a", 0.5f))
        .Join(Part("b", 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback(Mark("callback"))
        .Insert(0.125f, Part("c", 0.125f))
        .Append(Part("d", 0.5f))
        .InsertCallback(0, Mark("first"))
        .OnComplete(Mark("sequence"));
    h.Advance(2);
    EXPECT_EQ(events, (std::vector<std::string>{"first@0.062", "b@0.250", "c@0.250", "a@0.500",
                                                "callback@0.750", "d@1.250", "sequence@1.250"}));
}

TEST_F(SequenceTest, EachTweenStartsFromWhereThePreviousLeftItsTarget) {
    Transform* t = h.Create("mover")->transform();
    Tween sequence = Tweens::Sequence()
                         .Append(Tweens::Move(t, {1, 0, 0}, 1).SetEase(Ease::Linear))
                         .Append(Tweens::Move(t, {1, 1, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f))
                         .SetLoops(2);
    // One pass without loops: 1 + 0.5 of delay + 1.
    EXPECT_FLOAT_EQ(sequence.Duration(false), 2.5f);
    h.Advance(1.25f);
    EXPECT_EQ(t->position(), Vec3(1, 0, 0));  // in the second tween's delay
    h.Advance(1);
    EXPECT_EQ(t->position(), Vec3(1, 0.75f, 0));
    // Second pass: every tween back to its start values, then the same path again.
    h.Advance(0.75f);
    EXPECT_EQ(t->position(), Vec3(0.5f, 0, 0));
    h.Advance(2);
    EXPECT_EQ(t->position(), Vec3(1, 1, 0));
    EXPECT_FALSE(sequence.IsActive());
}

// One pass lasts 2 s, so time 2.5 on the way back is timeline position 1.5, where the value is 2.
// The callback at position 1 is crossed again at 4 - 1 = 3 s.
TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Tweens::Sequence()
        .Append(TweenValue(1, 1))
        .AppendCallback(Mark("middle"))
        .Append(TweenValue(3, 1))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Mark("done"));
    h.Advance(1.5f);
    EXPECT_FLOAT_EQ(value, 2);
    h.Advance(1);
    EXPECT_FLOAT_EQ(value, 2);  // 0.5 s into the way back
    h.Advance(1.5f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"middle@1.000", "middle@3.000", "done@4.000"}));
}

}  // namespace
