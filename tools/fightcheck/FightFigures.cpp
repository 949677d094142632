/*
 * Runs a fight once per pilot and turns the outcomes into counts and a PNG chart. MeasureFight
 * calls PlayFight for the scripted pilot first and goes on to the baselines only if that run
 * loaded. Every run builds its own world, so nothing but the returned FightResult passes from one
 * to the next. PlotFigures then takes the collected figures and draws them back to front on a
 * software canvas: grid, bars, lines, dots, title.
 */
#include "tools/fightcheck/FightFigures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/ImageIO.h"
#include "engine/render/SoftwareBackend.h"

namespace fightcheck {

// The seed is set before the world is built, so whatever start-up draws from it repeats as well.
// Level 3 gets seed 3 and boss 3 gets seed 103, which keeps the two apart while numbers stay below
// 100. On false, `result` is left as the caller passed it.
bool PlayFight(const Fight& fight, const Pilot& pilot, const std::string& shots, FightResult& result) {
    // The same game seed for every pilot of a fight: only the steering differs between their runs.
    engine::Random::SetSeed(static_cast<uint32_t>(fight.number + (fight.boss ? 100 : 0)));
    FightWorld world;
    if (!world.booted()) return false;
    game::LevelBonus* level = fight.boss ? world.LoadBoss(fight.number) : world.LoadBonus(fight.number);
    if (!level) return false;
    result = FightPilot(world, pilot, shots).Fight(*level);
    return true;
}

// When the scripted run does not load, the figures come back with `loaded` false and every count
// at zero. A baseline that fails to load is skipped before it is counted, so the share divides by
// runs that took place: 3 wins in 12 played give 0.25.
FightFigures MeasureFight(const Fight& fight) {
    FightFigures figures;
    figures.fight = fight;
    if (!PlayFight(fight, {Pilot::Kind::Scripted, 0}, "", figures.scripted)) return figures;
    figures.loaded = true;
    for (const Pilot& pilot : Pilot::Baselines()) {
        FightResult result;
        if (!PlayFight(fight, pilot, "", result)) continue;
        if (pilot.kind == Pilot::Kind::Idle) {
            figures.idle = result;
            continue;
        }
        ++figures.randomPlayed;
        if (result.won) {
            ++figures.randomWon;
            figures.randomWinners.push_back(pilot.Name());
        }
    }
    return figures;
}

// An empty list must be turned away first, as the column width divides by its size and the title
// reads its first entry.
bool PlotFigures(const std::vector<FightFigures>& figures, const std::string& file) {
    constexpr int Width = 1600, Height = 760;
    constexpr float Left = 90, Right = 90, Bottom = 80, Top = 110;
    if (figures.empty()) return false;
    const float plotW = Width - Left - Right, plotH = Height - Bottom - Top;
    const float column = plotW / static_cast<float>(figures.size());
    // Maps a fight's index and a share to a canvas point, with y growing upward from the axis. The
    // plot is 1420 by 570, so with 10 fights a column is 142 wide, and index 0 at share 0.5 lands
    // on (161, 365). Shares outside 0 to 1 are pinned to the plot's edges.
    auto at = [&](size_t i, double share) {
        return engine::Vec2{Left + column * (static_cast<float>(i) + 0.5f),
                            Bottom + static_cast<float>(std::clamp(share, 0.0, 1.0)) * plotH};
    };

    engine::SoftwareBackend backend(Width, Height);
    engine::Canvas2D canvas(backend);
    canvas.BeginFrame({0.97f, 0.97f, 0.95f, 1});
    engine::TextStyle label;
    label.size = 22;
    label.color = {0.2f, 0.22f, 0.26f, 1};
    const engine::Color grid{0.85f, 0.86f, 0.88f, 1}, axis{0.3f, 0.32f, 0.36f, 1};
    const engine::Color bars{0.55f, 0.7f, 0.9f, 1}, bossBars{0.9f, 0.55f, 0.6f, 1};
    const engine::Color hpLine{0.85f, 0.3f, 0.2f, 1}, timeLine{0.25f, 0.55f, 0.3f, 1};
    const float seconds = FightPilot::MaxRealSeconds;
    // Each grid line carries two scales, percent on the left and seconds on the right: at step 3
    // they read 30% and 45 s, as the full height stands for 150 s.
    for (int step = 0; step <= 10; ++step) {
        const double share = step / 10.0;
        const engine::Vec2 a{Left, at(0, share).y}, b{Left + plotW, at(0, share).y};
        canvas.DrawLine(a, b, step == 0 ? 2.f : 1.f, step == 0 ? axis : grid);
        char text[16];
        std::snprintf(text, sizeof text, "%.0f%%", share * 100);
        label.align = engine::TextAlign::Right;
        canvas.DrawText(text, a - engine::Vec2{10, 0}, label);
        std::snprintf(text, sizeof text, "%.0f s", share * seconds);
        label.align = engine::TextAlign::Left;
        canvas.DrawText(text, b + engine::Vec2{10, 0}, label);
    }
    std::vector<engine::Vec2> hp, time;
    for (size_t i = 0; i < figures.size(); ++i) {
        const FightFigures& f = figures[i];
        const engine::Vec2 base = at(i, 0), top = at(i, f.RandomShare());
        const float half = column * 0.3f;
        // The box is given by its centre and size, hence the midpoint between axis and top. A
        // share of zero draws no bar.
        if (f.RandomShare() > 0)
            canvas.FillBox({base.x, (base.y + top.y) / 2}, {half * 2, top.y - base.y},
                           f.fight.boss ? bossBars : bars);
        // Keeps the division below valid when the maximum was never filled in and is still 0.
        const int most = std::max(1, f.scripted.playerMaxHp);
        // Both lines read higher as harder. A win with 30 of 100 hit points left plots at 0.7, and
        // a win after 45 s at 0.3; a fight that was not won puts both points at the very top.
        hp.push_back(at(i, f.scripted.won ? 1.0 - static_cast<double>(f.scripted.playerHp) / most : 1.0));
        time.push_back(at(i, f.scripted.won ? f.scripted.gameSeconds / seconds : 1.0));
        label.align = engine::TextAlign::Center;
        label.color =
            f.fight.boss ? engine::Color{0.7f, 0.15f, 0.2f, 1} : engine::Color{0.2f, 0.22f, 0.26f, 1};
        canvas.DrawText(f.fight.Short(), base - engine::Vec2{0, 26}, label);
        if (f.idle.won) {
            // A black square on the axis: the idle player wins this one.
            canvas.FillBox(at(i, 0) + engine::Vec2{0, 12}, {16, 16}, {0.1f, 0.1f, 0.12f, 1});
        }
    }
    // The loop leaves the label in the colour of the last fight, which may be the boss red, so it
    // is set back for the captions.
    label.color = {0.2f, 0.22f, 0.26f, 1};
    canvas.DrawPolyline(hp, 4, hpLine);
    canvas.DrawPolyline(time, 4, timeLine);
    // The dots come after both lines so that they lie on top of them.
    for (size_t i = 0; i < figures.size(); ++i) {
        canvas.FillCircle(hp[i], 6, hpLine);
        canvas.FillCircle(time[i], 6, timeLine);
    }
    label.align = engine::TextAlign::Center;
    canvas.DrawText("fight, in playing order (B = boss)", {Left + plotW / 2, 18}, label);
    label.size = 26;
    char title[200];
    std::snprintf(title, sizeof title,
                  "bars: share of %d seeded random players that win   red: scripted player's HP lost"
                  "   green: its time to win   black square: idle wins",
                  figures.front().randomPlayed);
    canvas.DrawText(title, {Left + plotW / 2, Height - Top / 2}, label);
    canvas.EndFrame();

    // A bare file name has no parent and needs no folder. An error while making the folder is not
    // reported here; it shows up as the failed save below.
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!engine::ImageIO::SavePng(file, backend.ReadPixels(), 3)) {
        std::fprintf(stderr, "fightcheck: could not write the difficulty plot to %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace fightcheck
