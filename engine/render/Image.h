#pragma once
// An RGBA8 picture in memory, rows top to bottom, straight (not premultiplied) alpha.
#include <cstdint>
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

    int width() const { return width_; }
    int height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }
    const uint8_t* data() const { return bytes_.data(); }
    uint8_t* data() { return bytes_.data(); }

    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 value);

    // Resampled copy: area averaging when shrinking (so thin lines survive), linear when growing.
    Image Resized(int width, int height) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
