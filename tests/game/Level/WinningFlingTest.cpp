// The stored winning flings: what the checker writes reads back the same, and the finger's path is
// walked at an even pace.
#include "game/Level/WinningFling.h"

#include <gtest/gtest.h>

#include "engine/resources/TempAssets.h"

namespace game {
namespace {

// Apart from the level number the samples are alike, and the scalar values differ from one
// another, so two fields swapped in writing or reading would be noticed.
WinningFling Sample(int level) {
    WinningFling f;
    f.level = level;
    f.grab = "Ragdoll/Torso";
    f.press = {-1.3f, -2.18f};
    f.path = {{0, 0}, {2.5f, 1.1f}};
    f.settle = 1;
    f.seconds = 0.35f;
    f.hold = 0.3f;
    f.breakAt = 1.27f;
    return f;
}

TEST(WinningFlings, WhatIsWrittenReadsBackInLevelOrder) {
    WinningFlings book;
    // Deliberately out of order: level 3 must come first once loaded.
    book.flings = {Sample(12), Sample(3)};
    engine::test::TempAssets assets;
    const std::string json = book.ToJson();
    assets.Write(std::string(WinningFlings::ResourcePath) + ".json", json);
    // As a double, 0.35f is 0.34999999..., so a float simply widened before printing would not
    // contain this text.
    EXPECT_NE(json.find("0.35,"), std::string::npos) << "floats are written as the numbers they stand for";

    auto loaded = WinningFlings::Load();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->flings.size(), 2u);
    EXPECT_EQ(loaded->flings[0].level, 3);
    const WinningFling* f = loaded->Find(12);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->grab, "Ragdoll/Torso");
    EXPECT_FLOAT_EQ(f->press.y, -2.18f);
    ASSERT_EQ(f->path.size(), 2u);
    EXPECT_FLOAT_EQ(f->path[1].x, 2.5f);
    EXPECT_FLOAT_EQ(f->hold, 0.3f);
    EXPECT_FLOAT_EQ(f->breakAt, 1.27f);
    // A level without a stored fling is answered with null.
    EXPECT_EQ(loaded->Find(4), nullptr);
}

// The settings corners' proofs live beside the default ones: a fling at the default settings writes
// none of them, one at another setting writes the one that differs, and each is found by its settings.
TEST(WinningFlings, SettingsAreWrittenWhereTheyDifferAndFoundByThem) {
    WinningFlings book;
    WinningFling soft = Sample(7);
    soft.elasticity = 0;
    book.flings = {soft, Sample(7)};
    const std::string json = book.ToJson();
    EXPECT_EQ(json.find("stiffness"), std::string::npos);
    EXPECT_EQ(json.find("elasticity"), json.rfind("elasticity"))
        << "written once, for the fling at 0: " << json;
    EXPECT_NE(json.find("\"elasticity\":0"), std::string::npos) << json;

    engine::test::TempAssets assets;
    assets.Write(std::string(WinningFlings::SettingsResourcePath) + ".json", json);
    auto loaded = WinningFlings::Load(WinningFlings::SettingsResourcePath);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->Find(7), nullptr);
    EXPECT_FLOAT_EQ(loaded->Find(7)->elasticity, 1);
    ASSERT_NE(loaded->Find(7, 2, 0), nullptr);
    EXPECT_FLOAT_EQ(loaded->Find(7, 2, 0)->elasticity, 0);
    EXPECT_EQ(loaded->Find(7, 3, 1), nullptr);
}

struct AlongCase {
    float t;
    engine::Vec2 expected;
};

class PointAlong : public testing::TestWithParam<AlongCase> {};

// From (0, 0) through (3, 0) to (3, 1): four units, three of them on the first leg.
TEST_P(PointAlong, WalksThePathAtAnEvenPace) {
    engine::Vec2 p = WinningFling::PointAlong({0, 0}, {{3, 0}, {3, 1}}, GetParam().t);
    EXPECT_NEAR(p.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(p.y, GetParam().expected.y, 1e-5f);
}

// The fraction is of the length, not of the number of points: 0.5 of four units is 2, still on the
// first leg; 0.75 is exactly the corner; 0.875 is 3.5 units, half a unit up the second leg.
// Fractions below 0 or above 1 stay at the ends.
INSTANTIATE_TEST_SUITE_P(Fractions, PointAlong,
                         testing::Values(AlongCase{0, {0, 0}}, AlongCase{0.5f, {2, 0}},
                                         AlongCase{0.75f, {3, 0}}, AlongCase{0.875f, {3, 0.5f}},
                                         AlongCase{1, {3, 1}}, AlongCase{1.5f, {3, 1}},
                                         AlongCase{-1, {0, 0}}));

}  // namespace
}  // namespace game
