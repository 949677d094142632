#pragma once
// Base of the components a camera draws. The camera calls Render with the canvas mapping world units
// to the screen; drawing order is sortingOrder, then sortingDepth (higher is nearer, drawn later), then
// hierarchy order (depth first, as the scene lists objects).
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Canvas2D.h"

namespace engine {

class Renderer : public Component {
  public:
    int sortingOrder = 0;
    // Orders renderers that share a sortingOrder finer than whole steps (depth sorting by height).
    float sortingDepth = 0;

    virtual void Render(Canvas2D& canvas) = 0;

    template <class F>
    static void Describe(F& f) {
        f.Field("sortingOrder", &Renderer::sortingOrder);
        f.Field("sortingDepth", &Renderer::sortingDepth);
    }

  protected:
    // Concatenates the object's placement (local to world) onto the canvas; the caller saves and restores.
    void ApplyPlacement(Canvas2D& canvas) const;
};

}  // namespace engine
