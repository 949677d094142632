// The shark: a bite each time it is shown, then a swim in a loop.
#include "game/Trap/TrapShark.h"

#include "TrapFixture.h"

namespace game::test {
namespace {

// Follows the skin's current track through a bite, two full swim loops and a second showing.
class TrapSharkTest : public TrapTest {};

TEST_F(TrapSharkTest, BitesOnEveryShowingThenSwims) {
    Spawn("Level/Sea", R"({"name": "Sea", "children": [
        {"name": "Shark", "components": [{"type": "TrapShark", "anim": "#skin", "aminOn": "shot", "aminOff": "idle"}],
         "children": [{"name": "Skin", "id": "skin", "components": [{"type": "SkeletonAnimation",
                                                                     "skeletonData": "Skeletons/Test"}]}]}]})");
    auto* skin = Get<engine::SkeletonAnimation>("Sea/Shark/Skin");
    // Asks for the track anew each time, since a change of animation replaces the entry.
    auto playing = [&] { return skin->GetCurrent(0); };
    // No frame has run yet, so the bite must start while the shark is being created.
    ASSERT_TRUE(playing());
    EXPECT_EQ(playing()->animationName(), "shot");
    EXPECT_FALSE(playing()->loop);

    h.Advance(0.6f);  // the bite lasts 0.5 s
    EXPECT_EQ(playing()->animationName(), "idle");
    EXPECT_TRUE(playing()->loop);
    h.Advance(2);
    EXPECT_EQ(playing()->animationName(), "idle") << "a completed swim loop changes nothing";

    Find("Sea/Shark")->SetActive(false);
    // Again no step follows: switching the object on starts the bite by itself, even though the
    // swim was looping.
    Find("Sea/Shark")->SetActive(true);
    EXPECT_EQ(playing()->animationName(), "shot") << "shown again, it bites again";
    h.Advance(0.6f);
    EXPECT_EQ(playing()->animationName(), "idle");
}

}  // namespace
}  // namespace game::test
