#pragma once
// One element under a screen point, as the pointer's ray cast reports it.
namespace engine {

class SceneObject;
class Graphic;
class Canvas;

struct UiHit {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;  // null when a widget was hit by its own rectangle
    Canvas* canvas = nullptr;    // the root canvas it belongs to
};

}  // namespace engine
