#pragma once
// Draws the user interface with a Canvas2D, on top of whatever the frame already shows (the world).
// Sprites are resource paths; `sprites` turns one into a texture of the canvas's backend (0: not
// available, and the element is not drawn).
#include <functional>
#include <string>

#include "engine/render/Vertex.h"

namespace engine {

class Canvas2D;
class Scene;
class UiDrawList;

class UiRenderer {
  public:
    using SpriteLookup = std::function<TextureId(const std::string& sprite)>;

    static void Draw(Canvas2D& canvas, const UiDrawList& list, const SpriteLookup& sprites = {});
    // Builds the scene's draw list (which lays the interface out first) and draws it.
    static void DrawScene(Canvas2D& canvas, Scene& scene, const SpriteLookup& sprites = {});
};

}  // namespace engine
