/*
 * Checks that the video player draws a placeholder card into its texture, counts its loops and
 * refuses a missing file. Playing is driven by harness frames, so loop counts follow from the time
 * advanced.
 */
#include <gtest/gtest.h>

#include "engine/prefs/TempFolder.h"
#include "engine/sdk/VideoPlayer.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::sdk;

TEST(VideoPlayer, LoopsAPlaceholderCardIntoItsTexture) {
    test::TempFolder folder;
    // Plain text is enough here: the file has to exist, but its content is not played.
    test::WriteText(folder / "cache3.mp4", "not really a video");
    Harness h;
    auto* player = h.Create("video")->AddComponent<VideoPlayer>();
    player->isLooping = true;
    player->targetTexture = std::make_shared<RenderTexture>(160, 90);
    player->placeholderTitle = "Other Game";
    player->url = (folder / "cache3.mp4").string();
    Image blank = player->targetTexture->ReadPixels();
    player->Play();
    ASSERT_TRUE(player->isPlaying());
    // Two full lengths plus half a second end inside the third pass, so exactly two loops are
    // complete.
    h.Advance(static_cast<float>(VideoPlayer::kPlaceholderSeconds) * 2 + 0.5f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->loopsCompleted(), 2);
    EXPECT_GT(player->framesDrawn(), 40);
    // Compared with the pixels read before Play, which shows that something was really drawn.
    EXPECT_NE(player->targetTexture->ReadPixels().bytes(), blank.bytes());
}

TEST(VideoPlayer, AMissingFileDoesNotPlay) {
    Harness h;
    auto* player = h.Create("video")->AddComponent<VideoPlayer>();
    player->url = "/nonexistent/cache1.mp4";
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(h.log().Contains("expected an existing video file"));
}
