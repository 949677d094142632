/*
 * Runs a private scene frame by frame for tests. Construction fills in a scratch data path and
 * preference store where none is set, then creates the scene and seeds Random; destruction puts
 * the earlier path back. The pointer verbs only queue events in the scene's InputSystem, which the
 * frames run by Step then carry through.
 */
#include "engine/testing/Harness.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/PressButton.h"

namespace engine {

Harness::Harness(float frameTime)
    : previousDataPath_(Application::persistentDataPath()),
      previousPrefs_(PreferenceStore::CurrentOrNull()),
      frameTime_(frameTime) {
    assert(data_.made() && "the harness needs a scratch data folder");
    // A fixture that set its own folder or store keeps it.
    if (previousDataPath_.empty()) Application::SetPersistentDataPath(data_.path().string());
    if (previousPrefs_ == nullptr) PreferenceStore::SetCurrent(&prefs_);
    scene_ = std::make_unique<Scene>();
    Random::SetSeed(1);
}

Harness::~Harness() {
    // The scene goes first, so its teardown still runs with the data path and store it was using.
    scene_.reset();
    if (PreferenceStore::CurrentOrNull() == &prefs_) PreferenceStore::SetCurrent(previousPrefs_);
    Application::SetPersistentDataPath(previousDataPath_);
}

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
void Harness::Scroll(Vec2 screen, float notches) {
    scene_->System<InputSystem>().QueueScroll(screen, notches);
}

void Harness::Tap(Vec2 screen) {
    PointerDown(screen);
    // Press and release fall in separate frames, so the press is handled before its release is
    // queued.
    Step();
    PointerUp();
    Step();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    PointerDown(from);
    Step();
    // At least one move, so even a zero-second drag reaches its end point. With 4 frames the
    // pointer stops at 0.25, 0.5, 0.75 and 1 of the way.
    const int frames = std::max(1, Time::WholeFrames(seconds, frameTime_));
    for (int i = 1; i <= frames; ++i) {
        PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / frames));
        Step();
    }
    PointerUp();
    Step();
}

bool Harness::PressButton(const std::string& path) {
    // The qualifier is needed because this member hides the free function of the same name.
    if (!engine::PressButton(*scene_, path)) return false;
    Step(2);
    return true;
}

void Harness::Screenshot(const std::string& file) {
    scene_->System<RenderSystem>().RequestCapture(file);
    Step();
}

}  // namespace engine
