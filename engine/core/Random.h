#pragma once
// The one seeded random source. It starts from a fixed seed, so tests and tools repeat; the game seeds it
// from EntropySeed at launch unless --seed or a recorded session names one.
#include <cstdint>
#include <random>

#include "engine/core/Vector.h"

namespace engine {

class Random {
  public:
    static void SetSeed(uint32_t seed) { Engine().seed(seed); }
    // A seed that differs from launch to launch: the system's entropy mixed with the clock.
    static uint32_t EntropySeed();
    // Uniform in [min, max] (floats) and [min, max) (ints; max <= min gives min).
    static float Range(float min, float max);
    static int Range(int min, int max);
    static float Value() { return Range(0.f, 1.f); }
    static Vec2 InsideUnitCircle();
    static std::mt19937& Engine();
};

}  // namespace engine
