#pragma once
// The animated state of a skeleton that mixing blends: each bone's local placement and each slot's
// colour. Attachments are switched, not blended, so they live on the skeleton itself.
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

struct BonePose {
    Vec2 position{};
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
};

struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<Color> slotColors;

    // Moves every value the fraction `alpha` of the way to `to` (rotations the shorter way round).
    void BlendToward(const SkeletonPose& to, float alpha);
};

}  // namespace engine
