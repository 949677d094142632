#pragma once
// Hardware drawing in the window through SDL_Renderer (SDL_RenderGeometry), vsync on. Callers draw in
// the logical screen's pixels; the backend scales that screen to fit the window, keeping its aspect.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/platform/Letterbox.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class SdlBackend final : public RenderBackend {
  public:
    // Null (and *error set) when no renderer can be created for the window.
    static std::unique_ptr<SdlBackend> Create(SDL_Window* window, int logicalWidth, int logicalHeight,
                                              bool vsync, std::string* error = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    int width() const override { return logicalWidth_; }
    int height() const override { return logicalHeight_; }
    float FringeWidth() const override;

    void BeginFrame(Color clear) override;
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                       TextureId texture = 0) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void EndFrame() override;

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void DestroyTexture(TextureId texture) override;

    // The logical screen as shown in the window, at the window's resolution.
    Image ReadPixels() override;

    SDL_Renderer* renderer() const { return renderer_; }

  private:
    SdlBackend(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);
    SDL_Texture* MakeTexture(const Image& image);

    SDL_Renderer* renderer_;
    int logicalWidth_, logicalHeight_;
    Letterbox box_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextTexture_ = 1;
    std::vector<SDL_Vertex> scratchVertices_;
    std::vector<int> scratchIndices_;
};

}  // namespace engine
