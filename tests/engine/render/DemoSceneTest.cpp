#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/testing/LookFile.h"

#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/render/AssetFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/PressButton.h"

using namespace engine;

// The demo scene loads without errors and its headless screenshot shows its parts. The picture is kept
// in the temporary folder for a person to look at.
TEST(DemoScene, HeadlessScreenshotShowsEveryPart) {
    Harness harness;
    Screen::SetSize(1080, 1920);
    ASSERT_TRUE(SceneLoader::LoadScene(harness.scene(), "Scenes/Demo"));
    harness.Step(18);  // the sparks are in flight
    EXPECT_EQ(harness.log().Count("ERROR"), 0);
    ParticleEffect* sparks = harness.scene().FindObjectOfType<ParticleEffect>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_GT(sparks->particleCount(), 30);

    std::filesystem::path path = engine::test::LookFile("ragfling_demo.png");
    harness.scene().System<RenderSystem>().RequestCapture(path.string());
    harness.Step();
    Image shot;
    ASSERT_TRUE(ImageIO::LoadPng(path.string(), shot));
    ASSERT_EQ(shot.width(), 1080);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto at = [&](Vec2 world) {
        Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return shot.At(static_cast<int>(s.x), shot.height() - 1 - static_cast<int>(s.y));
    };
    EXPECT_EQ(at({0, 4}), (Rgba8{0xe0, 0x47, 0x4c, 255}));       // the ball
    EXPECT_EQ(at({3, 4}), (Rgba8{0xf5, 0xc4, 0x3b, 255}));       // the star
    EXPECT_EQ(at({-4.5f, 8}), (Rgba8{0xe9, 0xee, 0xf5, 255}));   // background
    EXPECT_EQ(at({-4, -8.4f}), (Rgba8{0x3b, 0x42, 0x52, 255}));  // the ground, away from its caption
}

// The interface demo (buttons, slider, toggle, scrolling list, an animated skeleton) loads cleanly and its
// play button can be pressed the way a finger would.
TEST(DemoScene, InterfaceDemoLoadsAndItsButtonsArePressable) {
    Harness harness;
    Screen::SetSize(1080, 1920);
    ASSERT_TRUE(SceneLoader::LoadScene(harness.scene(), "Scenes/DemoUI"));
    harness.Step(5);
    EXPECT_EQ(harness.log().Count("ERROR"), 0);
    EXPECT_TRUE(PressButton(harness.scene(), "Canvas/Panel/BtnPlay"));
}
