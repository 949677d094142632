// A tween made once another is gone takes over its memory, and is in every way a new tween; a tween
// someone still holds a handle to keeps its own.
#include "TweenFixture.h"

using namespace engine;

namespace {

TEST_F(TweenTest, ATweenTakingTheBlockOfOneGoneStartsFresh) {
    int firstCompletions = 0;
    Tween first = TweenValue(1, 0.5f).SetLoops(2).SetDelay(0.25f).SetId("first").SetTimeScale(2).OnComplete(
        [&] { ++firstCompletions; });
    const TweenCore* block = first.core();
    h.Advance(1);
    EXPECT_EQ(firstCompletions, 1);
    first = Tween();  // the system dropped it at its completion; now nobody holds it

    float other = 0;
    int secondCompletions = 0;
    Tween second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 2, 1).OnComplete([&] {
        ++secondCompletions;
    });
    ASSERT_EQ(second.core(), block) << "the block of the tween that is gone";
    EXPECT_EQ(second.core()->loops, 1);
    EXPECT_EQ(second.core()->delay, 0);
    EXPECT_EQ(second.core()->timeScale, 1);
    EXPECT_TRUE(second.core()->id.empty());
    EXPECT_FALSE(second.core()->started());

    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(other, 1.5f) << "the default ease, from its own start";
    EXPECT_EQ(Tweens::KillById("first"), 0);
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(other, 2);
    EXPECT_EQ(secondCompletions, 1);
    EXPECT_EQ(firstCompletions, 1);
    EXPECT_FLOAT_EQ(value, 1) << "the first tween's value is left alone";
}

TEST_F(TweenTest, AHandleKeepsItsTweenOwnSoItNeverReachesTheNextOne) {
    Tween first = TweenValue(1, 0.25f);
    h.Advance(0.5f);
    ASSERT_FALSE(first.IsActive());
    Tween second = TweenValue(3, 1);
    EXPECT_NE(second.core(), first.core());
    first.Restart();
    first.Kill(true);
    h.Advance(0.5f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FLOAT_EQ(value, 2) << "halfway from 1 to 3, untouched by the old handle";
}

}  // namespace
