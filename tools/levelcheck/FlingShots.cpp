/*
 * Replays a stored fling in its own LevelWorld and lets the player's frame hook collect the
 * pictures as their moments come due. The pictures are then copied side by side into one strip and
 * saved as a PNG named after the level.
 */
#include "tools/levelcheck/FlingShots.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "tools/levelcheck/FlingPlayer.h"
#include "tools/levelcheck/ImageBlit.h"

namespace levelcheck {

bool FlingShots::Write(const game::WinningFling& f, const std::string& folder) const {
    // Seconds since the press, taken strictly in this order. A drag of 0.5, a hold of 0.5 and a
    // break at 1.2 give 0.25, 1.0, 1.2 and 2.2 after the first. The last one needs AfterWin to
    // stay above 1 second.
    const std::vector<float> moments = {-LevelWorld::FrameTime, f.seconds / 2, f.seconds + f.hold, f.breakAt,
                                        f.breakAt + 1};
    std::vector<engine::Image> frames;
    auto hook = [&](LevelWorld& world, float since) {
        // Several moments may fall in one frame (a win during the drag): one picture each.
        while (frames.size() < moments.size() && since >= moments[frames.size()] - LevelWorld::FrameTime / 2)
            frames.push_back(
                world.harness().scene().System<engine::RenderSystem>().RenderImage(FrameWidth, FrameHeight));
    };
    LevelWorld world;
    if (world.Load(f.level) == nullptr) return false;
    FlingPlayer(patience_).Play(world, FlingPlayer::FromWinning(f), hook);

    engine::Image strip(FrameWidth * static_cast<int>(moments.size()), FrameHeight, {28, 31, 38, 255});
    // A moment the play never reached leaves its place in the background colour.
    for (size_t i = 0; i < frames.size(); ++i) Blit(frames[i], strip, static_cast<int>(i) * FrameWidth, 0);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file =
        (std::filesystem::path(folder) / ("lv" + std::to_string(f.level) + ".png")).string();
    if (!engine::ImageIO::SavePng(file, strip, 3)) {
        std::fprintf(stderr, "levelcheck: could not write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace levelcheck
