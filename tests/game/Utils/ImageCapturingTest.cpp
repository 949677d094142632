// The share picture: "shared img.png" in the cache folder, an RGB PNG of the whole screen, written whole.
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/ImageIO.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/Utils/ImageCapturing.h"

namespace game::test {
namespace {

// Reads the raw bytes with stream buffer iterators, which skip no whitespace. A file that can't be
// opened gives an empty vector, so callers check the size before indexing.
std::vector<unsigned char> Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ImageCapturingTest : public GameScreensTest {
  protected:
    std::filesystem::path Picture() { return ImageCapturing::SharedImagePath(); }
};

TEST_F(ImageCapturingTest, TheShareButtonWritesTheWholeScreenAsAnRgbPngInTheCacheFolder) {
    Start();
    EXPECT_EQ(Picture().parent_path(), folder.path() / "cache");
    WinLevel();
    Advance(1.5f);
    Press("WinPopup/BtnShare");
    Advance(0.2f);
    ASSERT_TRUE(std::filesystem::exists(Picture()));
    EXPECT_EQ(Picture().filename(), "shared img.png");
    std::vector<unsigned char> png = Bytes(Picture());
    // A PNG opens with an 8-byte signature and the IHDR chunk: 4 bytes of length, 4 of type, 13 of
    // data and 4 of checksum, 33 in all. The assertion keeps the index below in range.
    ASSERT_GT(png.size(), 33u);
    // IHDR data starts at byte 16. Width and height take 8 bytes and bit depth one, which puts the
    // colour type at 25.
    EXPECT_EQ(png[25], 2) << "colour type 2: RGB without alpha";
    engine::Image shot;
    ASSERT_TRUE(engine::ImageIO::LoadPng(Picture().string(), shot));
    EXPECT_EQ(shot.width(), 1080);
    EXPECT_EQ(shot.height(), 1920);
    EXPECT_TRUE(Active("CaptureOverlay")) << "the frame of the picture stays until the screen closes";
    for (const auto& entry : std::filesystem::directory_iterator(Picture().parent_path()))
        EXPECT_EQ(entry.path().filename(), "shared img.png") << "no temporary file is left";
}

TEST_F(ImageCapturingTest, ARectangleUnderSixtyFourPixelsWritesNothingAndALaterShotReplacesTheFile) {
    StartOnHome();
    // Each call breaks the limit on one side only: 63 is one pixel too narrow, 10 is too low.
    controller->imageCapturing->TakeLevelScreenshot({0, 0, 63, 1920});
    controller->imageCapturing->TakeLevelScreenshot({0, 0, 1080, 10});
    Step(2);
    EXPECT_FALSE(std::filesystem::exists(Picture()));
    controller->imageCapturing->TakeLevelScreenshot({100, 200, 300, 400});
    Step(2);
    engine::Image part;
    ASSERT_TRUE(engine::ImageIO::LoadPng(Picture().string(), part));
    EXPECT_EQ(part.width(), 300);
    EXPECT_EQ(part.height(), 400);
    // The file now holds a picture 300 wide, so reading 1080 afterwards proves it was replaced.
    controller->CapturePose2WhenWin();
    Step(2);
    engine::Image whole;
    ASSERT_TRUE(engine::ImageIO::LoadPng(Picture().string(), whole));
    EXPECT_EQ(whole.width(), 1080);
}

}  // namespace
}  // namespace game::test
