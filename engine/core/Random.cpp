/*
 * Every value drawn here comes from one shared generator, so a seed repeats a run only while the
 * calls keep their order. InsideUnitCircle makes two draws, and the integer Range makes none when
 * max <= min.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}

uint32_t Random::EntropySeed() {
    // Some platforms have no entropy device (random_device throws or always gives the same value); the clock
    // still tells two launches apart.
    uint32_t entropy = 0;
    try {
        entropy = std::random_device{}();
    } catch (const std::exception&) {
    }
    const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                       static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq mix{entropy, static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
    uint32_t seed = 0;
    mix.generate(&seed, &seed + 1);
    return seed;
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    float u = std::generate_canonical<float, 24>(Engine());
    return min + (max - min) * u;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Engine());
}

Vec2 Random::InsideUnitCircle() {
    float angle = Range(0.f, 6.2831853f);
    // The square root spreads points evenly over the area: half the draws land within radius
    // 0.707, which encloses half the disc.
    float radius = std::sqrt(Range(0.f, 1.f));
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace engine
