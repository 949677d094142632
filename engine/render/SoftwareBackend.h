#pragma once
// Draws into an RGBA surface in memory with our own rasteriser: headless runs, captures and tests.
#include <unordered_map>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class SoftwareBackend final : public RenderBackend {
  public:
    SoftwareBackend(int width, int height);
    // Draws only a band of `bandRows` rows of the picture at a time (moved by SetBand), in that much memory.
    SoftwareBackend(int width, int height, int bandRows);

    int width() const override { return width_; }
    int height() const override { return height_; }

    void BeginFrame(Color clear) override;
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                       TextureId texture = 0) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void EndFrame() override {}

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    int TextureCount() const { return static_cast<int>(textures_.size()); }

    Image ReadPixels() override;
    // One row of the drawing (from the top) with straight alpha, as ReadPixels has it; a row of the band.
    void ReadRow(int y, uint8_t* rgba) const;
    // The next frames draw rows firstRow .. firstRow + bandRows - 1.
    void SetBand(int firstRow);
    int bandFirstRow() const { return bandFirst_; }
    int bandRows() const { return bandRows_; }

  private:
    int width_, height_;
    int bandFirst_ = 0, bandRows_;
    std::vector<uint32_t> pixels_;  // premultiplied RGBA8, the band's rows
    Rasterizer rasterizer_;
    std::unordered_map<TextureId, RasterTexture> textures_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
