/*
 * Estimates how hard levels are by playing random flings and counting the wins, then charts the
 * results. Measure derives one set of flings from a scan of the level and plays each in a freshly
 * loaded world. Plot takes those results in level order and draws, from back to front, the grid, a
 * stem and dot per level, and a moving average.
 */
#include "tools/levelcheck/Difficulty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/render/Canvas2D.h"
#include "engine/render/ImageIO.h"
#include "engine/render/SoftwareBackend.h"
#include "tools/levelcheck/LevelWorld.h"
#include "tools/levelcheck/RandomFlings.h"

namespace levelcheck {

LevelDifficulty Difficulty::Measure(int level) const {
    LevelDifficulty result;
    result.level = level;
    std::vector<Fling> flings;
    {
        // This world serves only to scan the level after one second of play; the block releases it
        // before any fling is played.
        LevelWorld world;
        game::LevelContent* content = world.Load(level);
        // `loaded` is set only past this point, so a level that fails here is told apart from one
        // that no fling wins.
        if (content == nullptr) return result;
        world.harness().Advance(1);
        flings = RandomFlings::Make(LevelScan::Of(*content), Seed, flings_);
    }
    result.loaded = true;
    const FlingPlayer player(patience_);
    for (const Fling& fling : flings) {
        // A new world for each fling, so none starts from what the previous one moved or broke.
        LevelWorld world;
        if (world.Load(level) == nullptr) continue;
        // Counted after the load succeeds, so a fling that was never played does not lower the
        // share.
        ++result.flings;
        if (player.Play(world, fling).won) ++result.won;
    }
    return result;
}

bool Difficulty::Plot(const std::vector<LevelDifficulty>& levels, const std::string& file) {
    constexpr int Width = 1600, Height = 720;
    constexpr float Left = 90, Right = 30, Bottom = 70, Top = 60;
    if (levels.empty()) return false;
    // Relies on the list being sorted by level. A single level 5 gives the range 5 to 6, which
    // keeps the horizontal scale from dividing by zero.
    const int first = levels.front().level, last = std::max(levels.back().level, first + 1);
    double highest = 0.05;
    for (const LevelDifficulty& d : levels) highest = std::max(highest, d.Share());
    // Rounds up to a full ten percent: a best share of 0.32 gives a top of 0.4. The floor of 0.05
    // above gives 0.1 when nothing was won.
    const double yTop = std::ceil(highest * 10) / 10;
    const float plotW = Width - Left - Right, plotH = Height - Bottom - Top;
    // Maps level and share to canvas points with y running up. The plot is 590 high, so a share of
    // 0.2 under a top of 0.4 lands at 70 + 295 = 365.
    auto at = [&](double level, double share) {
        return engine::Vec2{Left + static_cast<float>((level - first) / (last - first)) * plotW,
                            Bottom + static_cast<float>(share / yTop) * plotH};
    };

    engine::SoftwareBackend backend(Width, Height);
    engine::Canvas2D canvas(backend);
    canvas.BeginFrame({0.97f, 0.97f, 0.95f, 1});
    engine::TextStyle label;
    label.size = 22;
    label.color = {0.2f, 0.22f, 0.26f, 1};
    const engine::Color grid{0.85f, 0.86f, 0.88f, 1}, axis{0.3f, 0.32f, 0.36f, 1};
    for (int step = 0; step <= 10; ++step) {
        const double share = yTop * step / 10;
        canvas.DrawLine(at(first, share), at(last, share), step == 0 ? 2.f : 1.f, step == 0 ? axis : grid);
        char text[16];
        std::snprintf(text, sizeof text, "%.0f%%", share * 100);
        label.align = engine::TextAlign::Right;
        canvas.DrawText(text, at(first, share) - engine::Vec2{10, 0}, label);
    }
    label.align = engine::TextAlign::Center;
    // The first multiple of ten at or after `first`: 1 gives 10, 10 stays 10, 11 gives 20.
    for (int n = (first + 9) / 10 * 10; n <= last; n += 10) {
        canvas.DrawLine(at(n, 0), at(n, yTop), 1, grid);
        canvas.DrawText(std::to_string(n), at(n, 0) - engine::Vec2{0, 24}, label);
    }
    canvas.DrawText("level", {Left + plotW / 2, 18}, label);
    label.size = 26;
    char title[96];
    std::snprintf(title, sizeof title, "share of %d seeded random flings that win, by level",
                  levels.front().flings);
    canvas.DrawText(title, {Left + plotW / 2, Height - Top / 2}, label);

    std::vector<engine::Vec2> average;
    constexpr int Half = 4;  // a moving average over nine levels
    for (size_t i = 0; i < levels.size(); ++i) {
        double sum = 0;
        int count = 0;
        // The window is cut off at the ends of the list, so the first level averages five entries
        // and the sum is divided by the actual count. Testing i first keeps the unsigned
        // subtraction from wrapping. Neighbours are list positions, not level numbers.
        for (size_t j = i >= Half ? i - Half : 0; j < std::min(levels.size(), i + Half + 1); ++j, ++count)
            sum += levels[j].Share();
        average.push_back(at(levels[i].level, sum / count));
    }
    for (const LevelDifficulty& d : levels) {
        canvas.DrawLine(at(d.level, 0), at(d.level, d.Share()), 3, {0.55f, 0.7f, 0.9f, 1});
        canvas.FillCircle(at(d.level, d.Share()), 4, {0.15f, 0.4f, 0.75f, 1});
    }
    // Drawn last so that the stems and dots do not hide the trend.
    canvas.DrawPolyline(average, 4, {0.9f, 0.35f, 0.2f, 1});
    canvas.EndFrame();

    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!engine::ImageIO::SavePng(file, backend.ReadPixels(), 3)) {
        std::fprintf(stderr, "levelcheck: could not write the difficulty plot to %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace levelcheck
