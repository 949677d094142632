/*
 * Turns a scan of a level into straight one-point pulls on randomly picked bodies, with every end
 * point clamped to the screen and rounded.
 */
#include "tools/levelcheck/RandomFlings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace levelcheck {
namespace {

// The finger stays on the 9:16 screen, below the top bar; points kept to the thousandth as stored.
engine::Vec2 OnScreen(engine::Vec2 p) {
    auto keep = [](float v) { return static_cast<float>(std::round(static_cast<double>(v) * 1000) / 1000); };
    return {keep(std::clamp(p.x, -2.55f, 2.55f)), keep(std::clamp(p.y, -4.7f, 4.3f))};
}

}  // namespace

std::vector<Fling> RandomFlings::Make(const LevelScan& scan, uint32_t seed, int count, bool looseOnly) {
    std::vector<Fling> flings;
    std::vector<const ScannedBody*> bodies;
    if (!looseOnly)
        for (const ScannedBody& b : scan.parts) bodies.push_back(&b);
    for (const ScannedBody& b : scan.loose) bodies.push_back(&b);
    // Without this return, size() - 1 below would wrap round to a huge index.
    if (bodies.empty()) return flings;
    // All draws come from this one generator in a fixed order, so adding, dropping or moving a
    // draw changes the later flings of every seed.
    std::mt19937 random(seed);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    for (int i = 0; i < count; ++i) {
        const ScannedBody& body =
            *bodies[std::uniform_int_distribution<size_t>(0, bodies.size() - 1)(random)];
        const float angle = uniform(0, 2 * std::numbers::pi_v<float>);
        const float length = uniform(0.6f, 5.5f);
        // The length is the one before clamping: a body at x 2 pulled 3 units to the right aims at
        // 5, is kept at 2.55 and so moves only 0.55.
        const engine::Vec2 end = body.at + engine::Vec2{std::cos(angle), std::sin(angle)} * length;
        Fling f;
        f.grab = body.path;
        f.path = {OnScreen(end)};
        // Steps of 0.05 s, three frames at 60 a second: 1.234 becomes 1.25.
        f.settle = std::round(uniform(0.5f, 3.f) * 20) / 20;  // whole frames, as stored
        f.seconds = std::round(uniform(0.15f, 0.8f) * 100) / 100;
        f.hold = std::round(uniform(0, 0.6f) * 100) / 100;
        f.idea = "random fling";
        flings.push_back(std::move(f));
    }
    return flings;
}

}  // namespace levelcheck
