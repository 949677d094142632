#include "engine/testing/Harness.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/PressButton.h"

namespace engine {

Harness::Harness(float frameTime) : scene_(std::make_unique<Scene>()), frameTime_(frameTime) {
    Random::SetSeed(1);
}

Harness::~Harness() = default;

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene_->RunFrame(frameTime_);
}

void Harness::Advance(float seconds) {
    Step(Time::WholeFrames(seconds, frameTime_));
}

void Harness::PointerDown(Vec2 screen) {
    scene_->System<InputSystem>().QueuePointerDown(screen);
}
void Harness::PointerMove(Vec2 screen) {
    scene_->System<InputSystem>().QueuePointerMove(screen);
}
void Harness::PointerUp() {
    scene_->System<InputSystem>().QueuePointerUp();
}

void Harness::Tap(Vec2 screen) {
    PointerDown(screen);
    Step();
    PointerUp();
    Step();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    PointerDown(from);
    Step();
    const int frames = std::max(1, Time::WholeFrames(seconds, frameTime_));
    for (int i = 1; i <= frames; ++i) {
        PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / frames));
        Step();
    }
    PointerUp();
    Step();
}

bool Harness::PressButton(const std::string& path) {
    if (!engine::PressButton(*scene_, path)) return false;
    Step(2);
    return true;
}

void Harness::Screenshot(const std::string& file) {
    scene_->System<RenderSystem>().RequestCapture(file);
    Step();
}

}  // namespace engine
