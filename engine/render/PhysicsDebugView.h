#pragma once
// Draws the physics world's colliders and joints over the scene (the debug view of shapes).
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class PhysicsDebugView final : public SceneSystem, public DebugDrawSource {
  public:
    explicit PhysicsDebugView(Scene& scene);
    ~PhysicsDebugView() override;
    // While the other systems still exist: once the scene clears its systems they cannot be looked up.
    void OnSceneTeardown() override;

    // Turns the view on or off for the scene (off by default).
    static void SetEnabled(Scene& scene, bool enabled);

    void DrawDebug(DebugDraw& draw) override;

  private:
    bool tornDown_ = false;
};

}  // namespace engine
