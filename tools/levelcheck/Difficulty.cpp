/*
 * Measures how often random flings win a level, and judges and draws the resulting curve. Measure
 * builds the flings from a scan of the level and plays each one in a world of its own, counting
 * the wins. RuleBreaks and Plot are static and work only on the finished figures, so both can use
 * the same list. Plot takes its x range from the first and last entries and therefore needs the
 * list in ascending level order.
 */
#include "tools/levelcheck/Difficulty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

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
        // This world serves only to read the level and make the flings; the block ends it before
        // the first fling is played.
        LevelWorld world;
        game::LevelContent* content = world.Load(level);
        if (content == nullptr) return result;
        world.harness().Advance(1);
        flings = RandomFlings::Make(LevelScan::Of(*content), seed_, flings_);
    }
    result.loaded = true;
    const FlingPlayer player(patience_);
    for (const Fling& fling : flings) {
        // A fresh world for each fling, so none starts from what the one before it moved or broke.
        LevelWorld world;
        if (world.Load(level) == nullptr) continue;
        // Counted only once the level has loaded, so a failed load does not lower the share.
        ++result.flings;
        if (player.Play(world, fling).won) ++result.won;
    }
    return result;
}

std::vector<std::string> Difficulty::RuleBreaks(const std::vector<LevelDifficulty>& levels) {
    // Levels that did not load get no entry, and the averages below skip them instead of counting
    // them as never won.
    std::map<int, double> share;
    for (const LevelDifficulty& d : levels)
        if (d.loaded) share[d.level] = d.Share();
    std::vector<std::string> breaks;
    char text[160];
    auto average = [&](int from, int to) {
        double sum = 0;
        int n = 0;
        for (int l = from; l <= to; ++l)
            if (share.contains(l)) sum += share[l], ++n;
        // With no measured level in the range the average is 0, which avoids a division by zero.
        return n ? sum / n : 0.0;
    };
    double firstTen = 0;
    for (int l = 1; l <= 10; ++l) {
        if (!share.contains(l)) continue;
        // Each level adds a tenth of its share, so with all ten measured the sum is their mean.
        firstTen += share[l] / 10;
        if (share[l] < 0.10) {
            std::snprintf(text, sizeof text,
                          "level %d is won by %.1f %% of the flings (a first level: 10 %%)", l,
                          share[l] * 100);
            breaks.push_back(text);
        }
    }
    // The nine-level moving average, then its mean over each band of 20 from 31.
    auto smoothed = [&](int l) { return average(l - 4, l + 4); };
    // Shares are never negative, so -1 marks that there is no earlier band and the first one is
    // not compared.
    double before = -1;
    // The bands start at 31, 51 and so on up to 151, whose band ends exactly at 170. The moving
    // average reaches four levels past each edge, so the first band also draws on levels 27 to 30.
    for (int from = 31; from + 19 <= 170; from += 20) {
        double sum = 0;
        for (int l = from; l < from + 20; ++l) sum += smoothed(l);
        const double band = sum / 20;
        // An equal average is a break as well: the curve has to fall from band to band.
        if (before >= 0 && band >= before) {
            std::snprintf(text, sizeof text,
                          "levels %d-%d average %.1f %%, not below the band before (%.1f %%)", from,
                          from + 19, band * 100, before * 100);
            breaks.push_back(text);
        }
        before = band;
    }
    // Covers 105, 110 and so on; 170 is left out because it has a rule of its own below. With a
    // first-ten mean of 0.40 the limit is 0.20, which the message prints as firstTen * 50, or 20.0
    // %.
    for (const auto& [l, s] : share)
        if (l > 100 && l % 5 == 0 && l != 170 && s > firstTen / 2) {
            std::snprintf(text, sizeof text,
                          "breather %d is won by %.1f %%, more than half of levels 1-10 (%.1f %%)", l,
                          s * 100, firstTen * 50);
            breaks.push_back(text);
        }
    if (share.contains(170) && share[170] > average(161, 169)) {
        std::snprintf(text, sizeof text,
                      "the final level is won by %.1f %%, easier than the nine before it (%.1f %%)",
                      share[170] * 100, average(161, 169) * 100);
        breaks.push_back(text);
    }
    return breaks;
}

bool Difficulty::Plot(const std::vector<LevelDifficulty>& levels, const std::string& file) {
    constexpr int Width = 1600, Height = 720;
    constexpr float Left = 90, Right = 30, Bottom = 70, Top = 60;
    if (levels.empty()) return false;
    // Keeps the range at least one level wide, so a single level does not divide by zero when it
    // is placed on the x axis.
    const int first = levels.front().level, last = std::max(levels.back().level, first + 1);
    double highest = 0.05;
    for (const LevelDifficulty& d : levels) highest = std::max(highest, d.Share());
    // Rounds the top of the axis up to the next tenth: a highest share of 0.32 gives 0.4. The
    // floor of 0.05 gives 0.1 when no level is ever won, so the scale is never zero.
    const double yTop = std::ceil(highest * 10) / 10;
    const float plotW = Width - Left - Right, plotH = Height - Bottom - Top;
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
    // Rounds the first level up to a multiple of ten: from 1 the marks start at 10, from 11 at 20.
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
        // The window is cut off at the ends of the list: the first entry averages itself and up to
        // four after it. It counts positions in the list, not level numbers, so gaps in the
        // numbering are bridged. The test on i keeps the unsigned subtraction from wrapping.
        for (size_t j = i >= Half ? i - Half : 0; j < std::min(levels.size(), i + Half + 1); ++j, ++count)
            sum += levels[j].Share();
        average.push_back(at(levels[i].level, sum / count));
    }
    for (const LevelDifficulty& d : levels) {
        canvas.DrawLine(at(d.level, 0), at(d.level, d.Share()), 3, {0.55f, 0.7f, 0.9f, 1});
        canvas.FillCircle(at(d.level, d.Share()), 4, {0.15f, 0.4f, 0.75f, 1});
    }
    // Drawn after the bars and dots so that the average stays visible on top of them.
    canvas.DrawPolyline(average, 4, {0.9f, 0.35f, 0.2f, 1});
    canvas.EndFrame();

    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ec;
    // A bare file name has no parent path, and then there is no folder to make.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!engine::ImageIO::SavePng(file, backend.ReadPixels(), 3)) {
        std::fprintf(stderr, "levelcheck: could not write the difficulty plot to %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace levelcheck
