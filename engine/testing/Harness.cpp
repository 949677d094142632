#include "engine/testing/Harness.h"

#include <cmath>

#include "engine/core/Random.h"

namespace engine {

Harness::Harness(float frameTime) : scene_(std::make_unique<Scene>()), frameTime_(frameTime) {
    Random::SetSeed(1);
}

Harness::~Harness() = default;

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene_->RunFrame(frameTime_);
}

void Harness::Advance(float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f));
    Step(frames);
}

}  // namespace engine
