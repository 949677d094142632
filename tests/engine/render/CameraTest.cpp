/*
 * Checks how an orthographic camera converts between screen, viewport and world points, builds
 * rays and is chosen as the main camera. Each test gets a fresh harness, and MakeCamera adds
 * cameras to its scene. The screen size is shared between tests, so the fixture puts 1080 x 1920
 * back after each one; the ray test counts on that size without setting it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    void TearDown() override { Screen::SetSize(1080, 1920); }

    Camera* MakeCamera(Vec3 position, float size, const std::string& tag = "") {
        SceneObject* object = harness.Create("Camera");
        object->SetTag(tag);
        object->transform()->SetPosition(position);
        Camera* camera = object->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
    Harness harness;
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(CameraTest, ScreenAndWorldRoundTripAtCommonAspects) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{1080, 1920}, Case{1080, 2340}, Case{1536, 2048}}) {  // 9:16, 9:19.5, 3:4
        Screen::SetSize(c.width, c.height);
        // The view reaches 6 up and down and 6 * aspect to each side. At 1080 x 1920 the aspect is
        // 0.5625, so x runs from 2 - 3.375 = -1.375 to 5.375, and y from -9 to 3.
        Camera* camera = MakeCamera({2, -3, -10}, 6);
        float aspect = static_cast<float>(c.width) / c.height;
        EXPECT_FLOAT_EQ(camera->aspect(), aspect);
        // The screen's corners are the edges of the visible volume.
        ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {2 - 6 * aspect, -3 - 6, 0});
        ExpectNear(
            camera->ScreenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 10}),
            {2 + 6 * aspect, -3 + 6, 0});
        ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 10}), {2, -3, 0});
        ExpectNear(camera->ViewportToWorldPoint({1, 0, 10}), {2 + 6 * aspect, -9, 0});
        for (Vec3 world : {Vec3{0, 0, 0}, Vec3{3.25f, -7.5f, 0}, Vec3{-4, 8, 2}}) {
            Vec3 screen = camera->WorldToScreenPoint(world);
            // A screen point's z is its distance in front of the camera, which stands at z -10;
            // the way back needs it to recover the world z.
            EXPECT_NEAR(screen.z, world.z + 10, 1e-4f);
            ExpectNear(camera->ScreenToWorldPoint(screen), world);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
        }
        harness.scene().Destroy(camera->gameObject());
        harness.Step();
    }
}

TEST_F(CameraTest, ScreenPointRayRunsAlongTheView) {
    Camera* camera = MakeCamera({0, 0, -10}, 5);
    // The middle of the screen, so the ray starts straight ahead of the camera, on the near plane
    // and not at the camera itself.
    Ray ray = camera->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.origin, {0, 0, -10 + camera->nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.GetPoint(10 - camera->nearClipPlane), {0, 0, 0});
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheLowestDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera({0, 0, -10}, 5);
    Camera* b = MakeCamera({0, 0, -10}, 5);
    a->depth = 1;
    b->SetEnabled(false);
    b->SetEnabled(true);  // re-registers; depth now decides
    EXPECT_EQ(Camera::main(), b);
    Camera* tagged = MakeCamera({0, 0, -10}, 5, "MainCamera");
    // The tag must win even with the highest depth of the three.
    tagged->depth = 5;
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
}
