#pragma once
// An RGBA8 picture in memory, rows top to bottom, straight (not premultiplied) alpha. A picture of a PNG
// file may wait to be decoded until its pixels are first read, so that pictures loaded with a screen but
// never drawn (the icons of a shop not opened) take no memory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 FromColor(Color c);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

class Image {
  public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});
    // A picture of the PNG file at `path`, whose header gave its size, decoded on first read. A file that
    // fails to decode then becomes an empty image (0 × 0, no pixels, nothing drawn), with one error line:
    // a damaged file costs no memory. So a reader takes the pixels (bytes, data) before the size.
    static std::shared_ptr<const Image> OfPngFile(std::string path, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& bytes() const { return Decoded(); }
    // Writable pixels are this picture's own from then on, no longer the file's.
    std::vector<uint8_t>& bytes() { return Owned(); }
    const uint8_t* data() const { return Decoded().data(); }
    uint8_t* data() { return Owned().data(); }

    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 value);

    // Resampled copy: area averaging when shrinking (so thin lines survive), linear when growing.
    Image Resized(int width, int height) const;

    // A picture of a PNG file drops its decoded pixels, to decode them again when next read: a backend
    // that has its own copy of them (a texture) calls it, so the picture is held once.
    void Unload() const;

  private:
    std::vector<uint8_t>& Decoded() const {
        if (!pendingPng_.empty()) DecodePending();
        return bytes_;
    }
    void DecodePending() const;
    std::vector<uint8_t>& Owned() {
        Decoded();
        pngFile_.clear();
        return bytes_;
    }

    mutable int width_ = 0, height_ = 0;  // set to 0 by a failed decode
    mutable std::string pendingPng_;      // the file of pixels not decoded yet
    mutable std::string pngFile_;         // the file the pixels can be decoded from again
    mutable std::vector<uint8_t> bytes_;
};

}  // namespace engine
