/*
 * Draws each value from one shared generator, so a seed replays the same results only while calls
 * keep their order.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    float u = std::generate_canonical<float, 24>(Engine());
    return min + (max - min) * u;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Engine());
}

Vec2 Random::InsideUnitCircle() {
    float angle = Range(0.f, 6.2831853f);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5.
    float radius = std::sqrt(Range(0.f, 1.f));
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace engine
