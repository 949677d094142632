#pragma once
// An off-screen target a camera can draw into, read back as an image (screen reads, thumbnails).
#include "engine/render/Canvas2D.h"
#include "engine/render/SoftwareBackend.h"

namespace engine {

class RenderTexture {
  public:
    RenderTexture(int width, int height) : backend_(width, height), canvas_(backend_) {}

    int width() const { return backend_.width(); }
    int height() const { return backend_.height(); }
    Canvas2D& canvas() { return canvas_; }
    Image ReadPixels() { return backend_.ReadPixels(); }

  private:
    SoftwareBackend backend_;
    Canvas2D canvas_;
};

}  // namespace engine
