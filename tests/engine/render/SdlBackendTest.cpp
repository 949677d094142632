#include "engine/render/SdlBackend.h"

#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Canvas2D.h"

using namespace engine;

namespace {

// The hardware path drawn by SDL's own software renderer on the invisible "dummy" video driver.
class SdlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string error;
        if (!window.Open({"test", 400, 200, 200, 100, false, std::nullopt}, &error)) GTEST_SKIP() << error;
        backend = SdlBackend::Create(window.handle(), 400, 200, false, &error);
        if (!backend) GTEST_SKIP() << error;
    }
    void TearDown() override {
        backend.reset();
        window.Close();
        SDL_Quit();
    }
    Window window;
    std::unique_ptr<SdlBackend> backend;
};

}  // namespace

TEST_F(SdlBackendTest, DrawsTheSameSceneScaledIntoTheWindow) {
    Canvas2D canvas(*backend);
    EXPECT_FLOAT_EQ(backend->FringeWidth(), 2.f);  // one window pixel is two logical pixels
    canvas.BeginFrame(Color(0, 0, 1, 1));
    canvas.FillCircle({200, 100}, 60, Color::Red());
    canvas.Flush();
    Image frame = backend->ReadPixels();  // at window resolution
    canvas.EndFrame();
    ASSERT_EQ(frame.width(), 200);
    ASSERT_EQ(frame.height(), 100);
    EXPECT_GT(frame.At(100, 50).r, 250);
    EXPECT_LT(frame.At(100, 50).b, 5);
    EXPECT_GT(frame.At(2, 2).b, 250);
    int partial = 0;
    for (int x = 60; x < 100; ++x) partial += frame.At(x, 50).r > 20 && frame.At(x, 50).r < 235 ? 1 : 0;
    EXPECT_GE(partial, 1);  // the circle's edge is soft here too
}
