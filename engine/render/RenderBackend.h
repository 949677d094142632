#pragma once
// The one drawing interface both backends implement: a hardware SDL renderer for the window and a
// software surface for headless runs and captures. Everything above it (tessellation, text, sprites)
// is shared, so a headless capture shows what a player would see.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

namespace engine {

// A rectangle of target pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // Size of the drawing target in pixels; vertex positions are in these pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Width, in target pixels, of one physical pixel: anti-aliasing fringes use it so edges stay one
    // screen pixel soft when the target is scaled on screen.
    virtual float FringeWidth() const { return 1.f; }

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                               TextureId texture = 0) = 0;
    // Later draws touch only this rectangle; nullopt draws everywhere.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    virtual void EndFrame() = 0;

    // Textures from straight-alpha RGBA pixels. Ids are never 0; an unknown id draws untextured.
    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void UpdateTexture(TextureId texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // What has been drawn so far this frame, straight alpha.
    virtual Image ReadPixels() = 0;
};

}  // namespace engine
