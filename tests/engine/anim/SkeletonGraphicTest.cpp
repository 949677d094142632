// A skeleton shown in the interface: placed on its element in canvas units, faded with the interface, and
// left out of the world drawing.
#include "engine/anim/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRenderer.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// The arm skeleton (a grey disc of radius 0.5 at its origin, a blue fist one unit to the right) on an
// element at (300, 1200) of a 1080 x 1920 canvas drawn at a quarter of its size, 200 canvas units per
// skeleton unit.
class SkeletonGraphicTest : public UiTest {
  protected:
    SkeletonGraphicTest() {
        Screen::SetSize(270, 480);
        SceneObject* o = Element(canvas, "Logo", {300, 1200}, {100, 100});
        anim = o->AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData("Test/Arm");
        graphic = o->AddComponent<SkeletonGraphic>();
        graphic->unitsPerSkeletonUnit = 200;
    }
    // The colour at a point in canvas units.
    Color At(Vec2 p) {
        screen.BeginFrame(Color::Black());
        UiRenderer::DrawScene(screen, h.scene());
        screen.EndFrame();
        Image frame = backend.ReadPixels();
        return frame.At(static_cast<int>(p.x / 4), frame.height() - 1 - static_cast<int>(p.y / 4)).ToColor();
    }

    test::SkeletonFiles files;
    SoftwareBackend backend{270, 480};
    Canvas2D screen{backend};
    SkeletonAnimation* anim = nullptr;
    SkeletonGraphic* graphic = nullptr;
};

TEST_F(SkeletonGraphicTest, DrawsTheSkeletonOnTheElementInCanvasUnits) {
    ASSERT_TRUE(anim->IsReady());
    Color disc = At({300 + 80, 1200});
    EXPECT_NEAR(disc.r, 0.5f, 0.02f);
    EXPECT_NEAR(disc.b, 0.5f, 0.02f);
    EXPECT_EQ(At({300 + 120, 1200}).r, 0) << "outside the disc";
    Color fist = At({300 + 200, 1200});
    EXPECT_GT(fist.b, 0.9f);
    EXPECT_LT(fist.r, 0.1f);
}

TEST_F(SkeletonGraphicTest, FadesWithTheCanvasGroupsAbove) {
    ASSERT_TRUE(anim->IsReady());
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_NEAR(At({300, 1200}).r, 0.25f, 0.03f);
}

TEST_F(SkeletonGraphicTest, TheWorldDrawingLeavesItOut) {
    // A skeleton in the world, 100 world units (pixels of an untransformed canvas) to a skeleton unit.
    SkeletonAnimation* world = test::AddSkeleton(h, "Test/Arm", "World");
    world->transform()->SetPosition({100, 100, 0});
    world->transform()->SetLocalScale({100, 100, 1});
    auto* shown = world->gameObject()->AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(world->IsReady());
    auto drawnInWorld = [&] {
        screen.BeginFrame(Color::Black());
        screen.Save();
        world->Render(screen);
        screen.Restore();
        screen.EndFrame();
        return backend.ReadPixels().At(100, 480 - 1 - 100).r != 0;
    };
    EXPECT_FALSE(drawnInWorld());
    shown->SetEnabled(false);
    EXPECT_TRUE(drawnInWorld()) << "without the graphic the skeleton is a world renderer again";
}

}  // namespace
