#pragma once
// The pointer's ray cast into the user interface: every element under a screen point, top-most first
// (higher canvas sorting order first, then later in the hierarchy first). Hit are graphics that are ray
// cast targets, and widgets (buttons, toggles, sliders) without an enabled graphic by their rectangle;
// nothing under a canvas group that does not block raycasts, nothing outside the masks above it.
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/UiHit.h"

namespace engine {

class Scene;

class UiRaycaster {
  public:
    static std::vector<UiHit> RaycastAll(Scene& scene, Vec2 screen);
    // The top-most element under the point, or null.
    static SceneObject* TopHit(Scene& scene, Vec2 screen);
    // Whether a touch at the pointer lands on the interface (the current scene and pointer).
    static bool IsPointerOverInterface();
    static bool IsOverInterface(Scene& scene, Vec2 screen);
};

}  // namespace engine
