#pragma once
// Drawing order from height in an isometric room: what stands lower on the screen is nearer, so it gets a
// higher sorting order and is drawn in front.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace game {

class Isometric2D : public engine::Component {
  public:
    static constexpr float BaseOrder = 5000;

    engine::Ref<engine::Renderer> thisRenderer;
    float offset = 0;
    bool runOnUpdate = false;  // for objects that move

    void OnEnable() override;
    void Update() override;
    void HandleIsometric2D();

    template <class F>
    static void Describe(F& f) {
        f.Field("offset", &Isometric2D::offset);
        f.Field("runOnUpdate", &Isometric2D::runOnUpdate);
    }
};

}  // namespace game
