#pragma once
// Headless test harness: a fresh scene with a fixed frame time, stepping and a log capture. Each harness
// is a run of its own on disk too: a scratch data folder (the event log, the cache, downloads), removed at
// the end, and an empty settings store in memory until a test makes its own store current.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ScratchFolder.h"
#include "engine/core/Vector.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Scene.h"

namespace engine {

class Harness {
  public:
    explicit Harness(float frameTime = 1.f / 60.f);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Scene& scene() { return *scene_; }
    LogCapture& log() { return log_; }
    float frameTime() const { return frameTime_; }
    const std::filesystem::path& dataFolder() const { return data_.path(); }

    // Runs n frames of the fixed frame time.
    void Step(int frames = 1);
    // Runs frames until at least `seconds` of real (frame) time have passed.
    void Advance(float seconds);
    // Runs frames until pred holds or maxSeconds of real time have passed; returns pred().
    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds) {
        int frames = static_cast<int>(maxSeconds / frameTime_ + 0.5f);
        for (int i = 0; i < frames && !pred(); ++i) Step();
        return pred();
    }

    // Pointer verbs, in screen pixels (origin bottom left). Each queues input for the next frame;
    // Tap and Drag also run the frames they take.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp();
    void Tap(Vec2 screen);
    void Drag(Vec2 from, Vec2 to, float seconds);
    // Turns the mouse wheel over a point for the next frame.
    void Scroll(Vec2 screen, float notches);
    // The script's other verbs: a button by object path through the UI ray cast (then the two frames of
    // its tap), and a screenshot of the frame drawn at the end of the next step.
    bool PressButton(const std::string& path);
    void Screenshot(const std::string& file);

    SceneObject* Create(const std::string& name, Transform* parent = nullptr) {
        return scene_->CreateObject(name, parent);
    }

  private:
    LogCapture log_;
    ScratchFolder data_{"harness-data"};
    std::string previousDataPath_;
    PreferenceStore prefs_;
    PreferenceStore* previousPrefs_;
    std::unique_ptr<Scene> scene_;
    float frameTime_;
};

}  // namespace engine
