#pragma once
// A module that joins the frame loop (input, physics, tweens, rendering, capture, the preference store).
// The scene creates systems on demand (Scene::System<T>()) and calls them in `order` within each phase.

namespace engine {

class Scene;

class SceneSystem {
  public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // Lower runs first within a phase.
    virtual int order() const { return 0; }

    virtual void OnFrameBegin() {}                             // input
    virtual void OnFixedStep(float /*step*/) {}                // after the components' FixedUpdate
    virtual void OnAnimate(float /*dt*/, float /*realDt*/) {}  // after the sequences (tweens)
    virtual void OnRender() {}                                 // after destruction
    virtual void OnEndOfFrame() {}  // after end-of-frame sequences (capture, saving)
    // First thing when the scene is destroyed, while every object and system still lives (a system with
    // threads of its own stops them here, before the objects its threads call into go away).
    virtual void OnSceneTeardown() {}

    Scene& scene() const { return scene_; }

  private:
    Scene& scene_;
};

}  // namespace engine
