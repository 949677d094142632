#pragma once
// Textures of shared images (image sprites) on one backend, created on first use and dropped once the
// image itself is gone.
#include <memory>
#include <unordered_map>

#include "engine/render/RenderBackend.h"

namespace engine {

class ImageTextureCache {
  public:
    explicit ImageTextureCache(RenderBackend& backend) : backend_(backend) {}
    ~ImageTextureCache();
    ImageTextureCache(const ImageTextureCache&) = delete;
    ImageTextureCache& operator=(const ImageTextureCache&) = delete;

    TextureId Get(const std::shared_ptr<const Image>& image);
    // Releases the textures of images nobody holds any more.
    void Trim();

  private:
    struct Entry {
        std::weak_ptr<const Image> image;
        TextureId texture;
    };
    RenderBackend& backend_;
    std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace engine
