/*
 * Checks that a static slot gives the level's place to the first live component that claims it,
 * and frees that place once its holder is due for destruction. LevelPiece claims in Awake, so
 * adding it to an object runs the claim at once. Both tests share the one static slot, which
 * outlives each harness.
 */
#include "game/Singleton/LevelSingleton.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace game::test {
namespace {

struct LevelPiece : engine::Component {
    static inline LevelSingleton<LevelPiece> instance;
    bool claimed = false;
    void Awake() override { claimed = instance.Claim(this); }
};

TEST(LevelSingleton, TheFirstLivePieceHoldsThePlaceAndADuplicateBesideItDoesNot) {
    engine::Harness h;
    auto* first = h.Create("LevelA")->AddComponent<LevelPiece>();
    auto* second = h.Create("LevelB")->AddComponent<LevelPiece>();
    EXPECT_TRUE(first->claimed);
    EXPECT_FALSE(second->claimed);
    EXPECT_EQ(LevelPiece::instance.get(), first);
    EXPECT_TRUE(LevelPiece::instance.Claim(first)) << "claiming again is harmless";
}

TEST(LevelSingleton, APieceBeingDestroyedCountsAsNoneAndTheNextLevelsPieceTakesOverInTheSameFrame) {
    engine::Harness h;
    engine::SceneObject* oldLevel = h.Create("OldLevel");
    h.Create("Piece", oldLevel->transform())->AddComponent<LevelPiece>();
    h.Step();
    h.scene().Destroy(oldLevel);  // its children are destroyed with it, at the end of the frame
    // No step has run since Destroy, so the pending destruction alone must empty the slot, before
    // the next level makes its claim.
    EXPECT_EQ(LevelPiece::instance.get(), nullptr);
    EXPECT_FALSE(LevelPiece::instance);

    auto* replacement = h.Create("NewLevel")->AddComponent<LevelPiece>();
    EXPECT_TRUE(replacement->claimed);
    h.Step();
    EXPECT_EQ(LevelPiece::instance.get(), replacement);
}

}  // namespace
}  // namespace game::test
