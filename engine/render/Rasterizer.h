#pragma once
// Triangle rasteriser of the software backend. Pixel centres are sampled; edges shared by two triangles
// are owned by exactly one of them (a top-left style rule), so translucent meshes never blend a pixel
// twice. Colours are interpolated and blended premultiplied; textures are sampled bilinearly.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Vertex.h"

namespace engine {

// A texture as the rasteriser reads it: premultiplied RGBA8, rows top to bottom.
struct RasterTexture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

class Rasterizer {
  public:
    // pixels: premultiplied RGBA8 (bytes in that order), width * height of them, owned by the caller. With
    // a band, `pixels` holds only rows firstRow .. firstRow + rows - 1 of the width x height picture, and
    // drawing lands only there.
    void SetTarget(uint32_t* pixels, int width, int height);
    void SetTarget(uint32_t* pixels, int width, int height, int firstRow, int rows);
    // Restricts drawing to clip (intersected with the target).
    void SetClip(PixelRect clip);
    void ResetClip();

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                       const RasterTexture* texture);
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const RasterTexture* texture);

  private:
    uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0;
    int firstRow_ = 0, endRow_ = 0;                          // the band the pixels hold, half-open
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // half-open
};

}  // namespace engine
