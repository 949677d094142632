#include "engine/testing/Harness.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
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
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f));
    Step(frames);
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
void Harness::Scroll(Vec2 screen, float notches) {
    scene_->System<InputSystem>().QueueScroll(screen, notches);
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
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f)));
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
