// What a player sees: the shipped game scene loads without an error, and headless screenshots of the home
// screen, level 1 under its controls and the win screen show their parts where they belong. The pictures
// stay in the temporary folder for a person to look at.
#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/LookFile.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

class ScreensLook : public GameScreensTest {
  protected:
    engine::Image Shoot(const std::string& name) {
        std::filesystem::path path = engine::test::LookFile("ragfling_" + name + ".png");
        h().scene().System<engine::RenderSystem>().RequestCapture(path.string());
        Step();
        engine::Image shot;
        EXPECT_TRUE(engine::ImageIO::LoadPng(path.string(), shot)) << path;
        return shot;
    }
    // The colour at a canvas point (1080 x 1920 units on a 1080 x 1920 screen, origin bottom left).
    static engine::Rgba8 At(const engine::Image& shot, int x, int y) {
        return shot.At(x, shot.height() - 1 - y);
    }
    int Errors() {
        int n = 0;
        for (const auto& line : log().Lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }
};

TEST_F(ScreensLook, HomeShowsTheTitleThePlayButtonAndTheCoinCounter) {
    StartOnHome();
    EXPECT_EQ(Errors(), 0);
    engine::Image shot = Shoot("home");
    ASSERT_EQ(shot.width(), 1080);
    EXPECT_EQ(At(shot, 540 - 280, 620), (engine::Rgba8{0x3e, 0xcf, 0x6e, 255})) << "the play button's face";
    EXPECT_EQ(At(shot, 540 + 380, 1560), (engine::Rgba8{0xff, 0x9f, 0x2e, 255})) << "the title banner";
    EXPECT_EQ(At(shot, 1080 - 460, 1920 - 96), (engine::Rgba8{0xff, 0xc8, 0x3d, 255}))
        << "the counter's coin";
}

TEST_F(ScreensLook, LevelOneShowsTheLevelUnderItsControls) {
    Start();
    EXPECT_EQ(Errors(), 0);
    engine::Image shot = Shoot("level1");
    EXPECT_EQ(At(shot, 95 - 50, 1920 - 105), (engine::Rgba8{0x4a, 0xa8, 0xff, 255})) << "back";
    EXPECT_EQ(At(shot, 1080 - 95 + 45, 1920 - 105), (engine::Rgba8{0xff, 0x9f, 0x2e, 255})) << "replay";
    // The world shows between them: the level's sky, not the home screen.
    EXPECT_NE(At(shot, 540, 1300), At(shot, 540 - 280, 620));
}

TEST_F(ScreensLook, TheWinScreenFramesTheFinishedLevelBetweenItsTitleAndButtons) {
    Start();
    WinLevel();
    Advance(1);
    Shoot("win");  // with the confetti in the air, for a person to look at
    Advance(3);    // the confetti has settled
    engine::Image shot = Shoot("win_settled");
    engine::Rgba8 band = At(shot, 540, 1900);
    EXPECT_LT(band.r, 0x40) << "the dark band behind the title";
    EXPECT_EQ(At(shot, 540 - 458 + 4, 1140), (engine::Rgba8{0xff, 0xff, 0xff, 255})) << "the frame's edge";
    EXPECT_NE(At(shot, 540, 1140), band) << "the level shows through the frame";
    EXPECT_EQ(At(shot, 540 + 290, 690), (engine::Rgba8{0x3e, 0xcf, 0x6e, 255})) << "the rewarded next button";
}

}  // namespace
}  // namespace game::test
