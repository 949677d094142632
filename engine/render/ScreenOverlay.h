#pragma once
// Something drawn over every camera in screen pixels (origin bottom-left): the user interface, a
// full-screen advertisement. Overlays register with the RenderSystem; lower order draws first.
namespace engine {

class Canvas2D;

class ScreenOverlay {
  public:
    virtual ~ScreenOverlay() = default;
    virtual int overlayOrder() const { return 0; }
    virtual void DrawOverlay(Canvas2D& canvas) = 0;
};

}  // namespace engine
