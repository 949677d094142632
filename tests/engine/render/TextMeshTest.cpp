/*
 * Draws a world label and measures the width of its ink, checking where it lands and that it
 * widens with its object's scale.
 */
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSceneFixture.h"

using namespace engine;
using engine::test::RenderSceneTest;

TEST_F(RenderSceneTest, WorldTextIsDrawnAtItsObjectAndScalesWithIt) {
    SceneObject* object = harness.Create("Label");
    object->transform()->SetPosition({-2.5f, 2.5f, 0});
    auto* text = object->AddComponent<TextMesh>();
    text->text = "HI";
    text->size = 2;
    auto inkWidth = [&] {
        Image frame = Frame();
        // With no ink these stay at 1000 and -1, which pass both bounds below; only the width
        // check in the test then fails.
        int minX = 1000, maxX = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (frame.At(x, y).r > 200) minX = std::min(minX, x), maxX = std::max(maxX, x);
        EXPECT_GE(minX, 20) << "ink left of the label";
        EXPECT_LE(maxX, 100) << "ink right of the label";
        return maxX - minX;
    };
    int width = inkWidth();
    EXPECT_GT(width, 20);
    object->transform()->SetLocalScale({1.5f, 1.5f, 1});
    EXPECT_NEAR(inkWidth(), width * 1.5, 3);
}
