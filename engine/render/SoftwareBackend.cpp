/*
 * Rasterises triangles into a memory buffer that holds either the whole picture or one band of its
 * rows. Colours are premultiplied by alpha on the way in, for textures and the clear colour alike,
 * and ReadRow divides alpha out again. To draw a picture in bands, call SetBand, draw the complete
 * frame from BeginFrame on, read the band's rows, then move on.
 */
#include "engine/render/SoftwareBackend.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace engine {
namespace {

RasterTexture ToRaster(const Image& image) {
    RasterTexture t{image.width(), image.height(), image.bytes()};
    for (size_t i = 0; i < t.pixels.size(); i += 4) {
        unsigned a = t.pixels[i + 3];
        // Premultiplies with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        for (int c = 0; c < 3; ++c) t.pixels[i + c] = static_cast<uint8_t>((t.pixels[i + c] * a + 127) / 255);
    }
    return t;
}

}  // namespace

SoftwareBackend::SoftwareBackend(int width, int height) : SoftwareBackend(width, height, height) {}

SoftwareBackend::SoftwareBackend(int width, int height, int bandRows)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      bandRows_(std::clamp(bandRows, 1, height_)),
      pixels_(static_cast<size_t>(width_) * bandRows_, 0) {
    SetBand(0);
}

void SoftwareBackend::SetBand(int firstRow) {
    // The last band is pulled back to fit: with 1000 rows and a band of 480, asking for 960 gives
    // 520. Callers should read bandFirstRow() rather than assume their value. The buffer still
    // holds the previous band until BeginFrame clears it.
    bandFirst_ = std::clamp(firstRow, 0, height_ - bandRows_);
    rasterizer_.SetTarget(pixels_.data(), width_, height_, bandFirst_, bandRows_);
}

void SoftwareBackend::BeginFrame(Color clear) {
    rasterizer_.ResetClip();
    Rgba8 straight = Rgba8::FromColor(clear);
    unsigned a = straight.a;
    const uint8_t bytes[4] = {static_cast<uint8_t>((straight.r * a + 127) / 255),
                              static_cast<uint8_t>((straight.g * a + 127) / 255),
                              static_cast<uint8_t>((straight.b * a + 127) / 255), straight.a};
    uint32_t word;
    // Copying bytes keeps the order R, G, B, A in memory on any machine, which is how ReadRow
    // reads them.
    std::memcpy(&word, bytes, 4);
    std::fill(pixels_.begin(), pixels_.end(), word);
}

void SoftwareBackend::DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                                    TextureId texture) {
    const RasterTexture* raster = nullptr;
    if (texture != 0) {
        auto it = textures_.find(texture);
        // Unknown ids and empty images are passed on as no texture.
        if (it != textures_.end() && it->second.width > 0 && it->second.height > 0) raster = &it->second;
    }
    rasterizer_.DrawTriangles(vertices, indices, raster);
}

void SoftwareBackend::SetClip(std::optional<PixelRect> clip) {
    if (clip)
        rasterizer_.SetClip(*clip);
    else
        rasterizer_.ResetClip();
}

TextureId SoftwareBackend::CreateTexture(const Image& image) {
    TextureId id = nextTexture_++;
    textures_[id] = ToRaster(image);
    return id;
}

void SoftwareBackend::UpdateTexture(TextureId texture, const Image& image) {
    auto it = textures_.find(texture);
    if (it != textures_.end()) it->second = ToRaster(image);
}

void SoftwareBackend::DestroyTexture(TextureId texture) {
    textures_.erase(texture);
}

Image SoftwareBackend::ReadPixels() {
    // Only a backend whose band covers the full height can return the whole picture.
    assert(bandRows_ == height_);
    Image out(width_, height_);
    for (int y = 0; y < height_; ++y) ReadRow(y, out.data() + static_cast<size_t>(y) * width_ * 4);
    return out;
}

void SoftwareBackend::ReadRow(int y, uint8_t* rgba) const {
    assert(y >= bandFirst_ && y < bandFirst_ + bandRows_);
    const auto* src =
        reinterpret_cast<const uint8_t*>(pixels_.data() + static_cast<size_t>(y - bandFirst_) * width_);
    for (size_t i = 0; i < static_cast<size_t>(width_) * 4; i += 4) {
        unsigned a = src[i + 3];
        for (int c = 0; c < 3; ++c) {
            unsigned v = src[i + c];
            // Undoes the premultiplication: 100 at alpha 128 gives 199, so a 200 may come back one
            // lower. Alpha 0 is handled apart to avoid dividing by it, and the min catches colour
            // values above their alpha.
            rgba[i + c] = a == 255 ? static_cast<uint8_t>(v)
                          : a == 0 ? 0
                                   : static_cast<uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
        }
        rgba[i + 3] = static_cast<uint8_t>(a);
    }
}

}  // namespace engine
