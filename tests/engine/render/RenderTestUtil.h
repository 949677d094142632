#pragma once
// Helpers for reading back what the software backend drew.
#include "engine/render/Image.h"

namespace engine::test {

// Mean of the red, green and blue channels, 0..255.
inline float Brightness(const Image& image, int x, int y) {
    Rgba8 p = image.At(x, y);
    return (p.r + p.g + p.b) / 3.f;
}

// Sum of red coverage over the image, in pixels (255 = one full pixel).
inline double RedInk(const Image& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += image.At(x, y).r / 255.0;
    return sum;
}

inline int CountPixels(const Image& image, bool (*predicate)(Rgba8)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += predicate(image.At(x, y)) ? 1 : 0;
    return n;
}

}  // namespace engine::test
