#pragma once
// Scene data for the physics world's layer collision matrix: each listed pair of layers stops colliding
// when the component wakes (a layer paired with itself: its colliders pass through one another). A template
// that needs such a rule carries it, so it holds wherever the template is used.
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

struct LayerPair {
    int a = 0;
    int b = 0;
    template <class F>
    static void Describe(F& f) {
        f.Field("a", &LayerPair::a);
        f.Field("b", &LayerPair::b);
    }
};

class LayerCollisionSettings final : public Component {
  public:
    std::vector<LayerPair> ignore;

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("ignore", &LayerCollisionSettings::ignore);
    }
};

}  // namespace engine
