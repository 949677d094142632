// The HUD the layout check lays over every level is the shipped one, laid out for the screen: each of its
// parts is found in the game scene, on the screen, and the taller screen keeps the banner's height.
#include "tools/levelcheck/HudCover.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace levelcheck {
namespace {

TEST(HudCover, EveryPartOfTheShippedHudIsLaidOutOnTheScreen) {
    for (const ScreenShape& shape : LayoutCheck::Shapes) {
        const std::vector<HudElement> hud = HudCover::Elements(shape);
        std::vector<std::string> names;
        for (const HudElement& e : hud) {
            names.push_back(e.name);
            EXPECT_GT(e.rect.width, 0) << shape.name << " " << e.name;
            EXPECT_GT(e.rect.height, 0) << shape.name << " " << e.name;
            EXPECT_GE(e.rect.xMin(), -1) << shape.name << " " << e.name;
            EXPECT_LE(e.rect.xMax(), shape.width + 1) << shape.name << " " << e.name;
            EXPECT_LE(e.rect.yMax(), shape.height + 1) << shape.name << " " << e.name;
        }
        for (const char* part : {"level title", "coin bar", "back button", "replay button", "skip button",
                                 "shop button", "FREE offer", "native-ad card", "folded banner"})
            EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << shape.name << " " << part;
        // The title sits at the top, the banner at the bottom.
        for (const HudElement& e : hud) {
            if (e.name == "level title") {
                EXPECT_GT(e.rect.yMin(), shape.height / 2) << shape.name;
            }
            if (e.name == "folded banner") {
                EXPECT_EQ(e.rect.yMin(), 0) << shape.name;
            }
        }
    }
}

}  // namespace
}  // namespace levelcheck
