#include "engine/render/ImageTextureCache.h"

namespace engine {

// The backend is held by reference and must outlive the cache.
ImageTextureCache::~ImageTextureCache() {
    for (auto& [key, entry] : entries_) backend_.DestroyTexture(entry.texture);
}

TextureId ImageTextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!image) return 0;
    image->bytes();  // decodes a picture read lazily: one that fails to decode is empty from here on
    if (image->Empty()) return 0;
    auto it = entries_.find(image.get());
    // The same address may have been reused by a newer image after the old one died.
    if (it != entries_.end() && it->second.image.lock() == image) return it->second.texture;
    if (it != entries_.end()) {
        backend_.DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
    TextureId texture = backend_.CreateTexture(*image);
    // The backend keeps its own copy: a picture that can be decoded again is not held twice.
    image->Unload();
    entries_[image.get()] = {image, texture};
    return texture;
}

void ImageTextureCache::Trim() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            backend_.DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
