#include "engine/render/LineStyle.h"

#include <gtest/gtest.h>

#include "engine/render/PathGeometry.h"

using namespace engine;

TEST(LineStyle, DashesFollowThePatternAcrossCorners) {
    LineStyle style{"test", {3, 1}};
    // An L of length 20, unit 1: dashes of 3 with gaps of 1, one of them bending round the corner.
    std::vector<Vec2> path = {{0, 0}, {10, 0}, {10, 10}};
    auto pieces = style.Dash(path, false, 1);
    ASSERT_EQ(pieces.size(), 5u);
    for (const auto& piece : pieces) EXPECT_NEAR(PathGeometry::Length(piece, false), 3.f, 1e-4f);
    EXPECT_EQ(pieces[2].size(), 3u);  // 8..11 crosses the corner at 10
    EXPECT_EQ(pieces[2][1], (Vec2{10, 0}));
}

TEST(LineStyle, NamedStylesAndRegistration) {
    ASSERT_NE(LineStyle::Find("solid"), nullptr);
    EXPECT_TRUE(LineStyle::Find("solid")->IsSolid());
    ASSERT_NE(LineStyle::Find("dashed"), nullptr);
    EXPECT_FALSE(LineStyle::Find("dashed")->IsSolid());
    EXPECT_EQ(LineStyle::Find("no such style"), nullptr);
    LineStyle::Register({"stitch", {2, -1, 1}});
    const LineStyle* stitch = LineStyle::Find("stitch");
    ASSERT_NE(stitch, nullptr);
    EXPECT_EQ(stitch->pattern, (std::vector<float>{2, 0, 1}));
    // Odd patterns repeat with on and off swapped: 2 on, 0 off, 1 on, 2 off, 0 on, 1 off.
    std::vector<Vec2> path = {{0, 0}, {12, 0}};
    auto pieces = stitch->Dash(path, false, 1);
    float ink = 0;
    for (const auto& piece : pieces) ink += PathGeometry::Length(piece, false);
    EXPECT_NEAR(ink, 6.f, 1e-4f);
}
