/*
 * Renders skeletons through a software backend and checks single pixels of the result. A test sets
 * up a SkeletonAnimation, has SkeletonDrawer::Draw put it on a Canvas2D between BeginFrame and
 * EndFrame, and then reads the frame back from the backend as an Image. The last test draws no
 * skeleton itself but lets a scene camera do it, to check sorting against a sprite. Skeleton
 * points have y up while image rows count down from the top, so sampling flips the row.
 */
#include "engine/anim/SkeletonDrawer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "SkeletonFixture.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSceneFixture.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

constexpr int kSize = 200;
constexpr float kPixelsPerUnit = 80;

class SkeletonDrawerTest : public testing::Test {
  protected:
    // The head drawn at the centre of the target, 80 pixels per skeleton unit.
    Image DrawHead() {
        canvas.BeginFrame(Color::Black());
        Affine2 placement =
            Affine2::Compose({kSize / 2.f, kSize / 2.f}, 0, false, {kPixelsPerUnit, kPixelsPerUnit});
        SkeletonDrawer::Draw(canvas, *head, placement);
        canvas.EndFrame();
        Image frame = backend.ReadPixels();
        // Set SKELETON_DRAW_PNG to a file name to look at the frame.
        if (const char* file = std::getenv("SKELETON_DRAW_PNG")) ImageIO::SavePng(file, frame);
        return frame;
    }
    // The pixel at skeleton point p (skeleton units, origin at the centre of the target).
    static Rgba8 At(const Image& frame, Vec2 p) {
        // The cast drops the fraction: point (0.36, 0.22) gives x = 128.8 and y = 117.6, so pixel
        // x 128 in row 199 - 117 = 82. With 80 pixels per unit and 200 pixels in all, p must stay
        // from -1.25 up to, but not including, 1.25 on both axes.
        int x = static_cast<int>(kSize / 2.f + p.x * kPixelsPerUnit);
        int y = static_cast<int>(kSize / 2.f + p.y * kPixelsPerUnit);
        return frame.At(x, kSize - 1 - y);
    }

    Harness h;
    // Members are built in the order written, so the backend must stand before the canvas that
    // draws on it, and the harness before the head that is created in it.
    SoftwareBackend backend{kSize, kSize};
    Canvas2D canvas{backend};
    SkeletonAnimation* head = [this] {
        auto* anim = h.Create("Head")->AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData("Skeletons/Head");
        return anim;
    }();
};

TEST_F(SkeletonDrawerTest, HeadShowsFaceEyesAndOutlineOnTheBackground) {
    ASSERT_TRUE(head->IsReady());
    Image frame = DrawHead();
    EXPECT_EQ(At(frame, {0, 0}), (Rgba8{0xf6, 0xc8, 0x9f, 255}));           // face
    EXPECT_EQ(At(frame, {-0.36f, 0.22f}), (Rgba8{0x3a, 0x26, 0x18, 255}));  // left eye
    EXPECT_EQ(At(frame, {0.36f, 0.22f}), (Rgba8{0x3a, 0x26, 0x18, 255}));   // right eye
    EXPECT_EQ(At(frame, {0, -0.97f}), (Rgba8{0x3a, 0x26, 0x18, 255}));      // outline inside the chin
    EXPECT_EQ(At(frame, {1.2f, 1.2f}), (Rgba8{0, 0, 0, 255}));              // background
}

TEST_F(SkeletonDrawerTest, HatAndSkinChangesShowInTheDrawing) {
    ASSERT_TRUE(head->SetAttachment("hat", "cap"));
    ASSERT_TRUE(head->SetSkin("green"));
    Image frame = DrawHead();
    Rgba8 face = At(frame, {0, 0});
    // The default face has red 0xf6 above green 0xc8, so this holds only if the skin change
    // reached the drawing.
    EXPECT_GT(face.g, face.r);
    Rgba8 cap = At(frame, {0, 0.92f});
    // Neither the default face (246 against 2 * 200) nor the black background (0 against 0) passes
    // this, so something clearly red must be drawn near the top of the head.
    EXPECT_GT(cap.r, 2 * cap.g);
}

TEST(SkeletonDrawer, ImageAttachmentShowsItsSprite) {
    // This comes first because it redirects the assets folder; the crown image below is then
    // written into the temporary folder, where the attachment's path "Sprites/crown" leads.
    test::SkeletonFiles files;
    std::filesystem::create_directories(Resources::AssetsRoot() + "/Sprites");
    ASSERT_TRUE(
        ImageIO::SavePng(Resources::AssetsRoot() + "/Sprites/crown.png", Image(4, 4, Rgba8{0, 255, 0, 255})));
    Harness h;
    auto* arm = test::AddSkeleton(h, "Test/Arm");
    ASSERT_TRUE(arm->SetAttachment("hat", "crown"));
    SoftwareBackend backend{kSize, kSize};
    Canvas2D canvas{backend};
    canvas.BeginFrame(Color::Black());
    SkeletonDrawer::Draw(canvas, *arm, Affine2::Compose({kSize / 2.f, kSize / 2.f}, 0, false, {80, 80}));
    canvas.EndFrame();
    Image frame = backend.ReadPixels();
    EXPECT_EQ(frame.At(kSize / 2, kSize / 2),
              (Rgba8{0, 255, 0, 255}));  // the crown covers the body drawn before it
    // The crown is 1 x 0.5 units, so at 80 pixels per unit it reaches 20 pixels above the centre,
    // while the disc of radius 0.5 reaches 40. A pixel 30 above the centre is therefore body only.
    EXPECT_EQ(frame.At(kSize / 2, kSize / 2 - 30), (Rgba8{128, 128, 128, 255}));  // the body above the crown
    EXPECT_TRUE(h.log().Lines().empty());
}

class SkeletonInTheWorld : public test::RenderSceneTest {};

TEST_F(SkeletonInTheWorld, CamerasDrawItInTheRenderersSortingOrder) {
    SceneObject* object = harness.Create("Head");
    object->transform()->SetLocalScale({2, 2, 1});  // a face of radius 2
    auto* head = object->AddComponent<SkeletonAnimation>();
    head->SetSkeletonData("Skeletons/Head");
    ASSERT_TRUE(head->IsReady());
    const Rgba8 face{0xf6, 0xc8, 0x9f, 255}, red{255, 0, 0, 255};
    // The box covers 0.5 units each way from the origin, so the point at height 1.2 below misses
    // it but still lies on the enlarged face.
    AddSprite("Box", test::ShapeSprite(SpriteShape::Box, {1, 1}, Color::Red()), {0, 0}, /*order=*/1);
    EXPECT_EQ(At(Frame(), {0, 0}), red);
    EXPECT_EQ(At(Frame(), {0, 1.2f}), face);
    // Raising the order from its default to 2 puts the head over the box's order 1, and the same
    // centre pixel changes from red to face.
    head->sortingOrder = 2;
    EXPECT_EQ(At(Frame(), {0, 0}), face);
}

}  // namespace
