/*
 * Checks that a 1080 x 1920 screen is scaled by the smaller of the two window ratios and centred,
 * and that points convert between window and screen.
 */
#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Letterbox, FitsThePortraitScreenAndMapsBothWays) {
    struct Case {
        int windowW, windowH;
        float scale, offsetX, offsetY;
    };
    // For 1000 x 960 the ratios are about 0.93 and 0.5. At 0.5 the screen is 540 wide, and the 460
    // left over gives 230 on each side.
    const Case cases[] = {
        {540, 960, 0.5f, 0, 0},     // same shape
        {1000, 960, 0.5f, 230, 0},  // wider: bars left and right
        {540, 1200, 0.5f, 0, 120},  // taller: bars top and bottom
        {2160, 3840, 2.f, 0, 0},
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::Fit(c.windowW, c.windowH, 1080, 1920);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
        Vec2 centre = box.ToLogical({c.windowW / 2.f, c.windowH / 2.f});
        EXPECT_FLOAT_EQ(centre.x, 540);
        EXPECT_FLOAT_EQ(centre.y, 960);
        // In the wider and taller cases this point lies in a bar, so the conversion must not clamp
        // to the screen.
        Vec2 back = box.ToWindow(box.ToLogical({17, 33}));
        EXPECT_NEAR(back.x, 17, 1e-3f);
        EXPECT_NEAR(back.y, 33, 1e-3f);
    }
}
