#pragma once
// Draws the user interface with a Canvas2D, over whatever the frame already shows (the world).
namespace engine {

class Canvas2D;
class Scene;
class UiDrawList;

class UiRenderer {
  public:
    static void Draw(Canvas2D& canvas, const UiDrawList& list);
    // Builds the scene's draw list (which lays the interface out first) and draws it.
    static void DrawScene(Canvas2D& canvas, Scene& scene);
};

}  // namespace engine
