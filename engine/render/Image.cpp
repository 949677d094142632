/*
 * Holds RGBA pixels, four bytes each, either filled in memory or decoded from a PNG file when
 * needed. For a file image, pngFile_ remembers the source and a non-empty pendingPng_ means the
 * pixels are not loaded; DecodePending and Unload move between the two states, even on a const
 * image. Resized filters in two passes, across and then down, using per-axis weights from
 * AxisTaps.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/ImageIO.h"

namespace engine {
namespace {

uint8_t ToByte(float v) {
    // Adding 0.5 rounds to nearest, so 0.5 becomes 128. The clamp comes before the cast because
    // converting an out-of-range float to a byte is undefined.
    return static_cast<uint8_t>(std::clamp(v * 255.f + 0.5f, 0.f, 255.f));
}

// Weights of source samples for each destination sample along one axis.
struct Tap {
    // weights[k] belongs to source sample first + k; the weights add up to 1.
    int first;
    std::vector<float> weights;
};

std::vector<Tap> AxisTaps(int source, int dest) {
    std::vector<Tap> taps(dest);
    float scale = static_cast<float>(source) / static_cast<float>(dest);
    for (int i = 0; i < dest; ++i) {
        Tap& tap = taps[i];
        // Shrinking averages the source span each destination sample covers. From 3 samples to 2,
        // scale is 1.5: sample 0 spans 0 to 1.5 and takes weights 0.667 and 0.333 from sources 0
        // and 1.
        if (scale > 1.f) {
            float lo = i * scale, hi = (i + 1) * scale;
            tap.first = static_cast<int>(std::floor(lo));
            int last = std::min(source - 1, static_cast<int>(std::ceil(hi)) - 1);
            for (int s = tap.first; s <= last; ++s) {
                float cover = std::min(hi, s + 1.f) - std::max(lo, static_cast<float>(s));
                tap.weights.push_back(cover / scale);
            }
        } else {
            // Enlarging blends the two nearest sample centres. From 2 samples to 4, sample 1 is
            // centred at 0.25 and takes 0.75 and 0.25; sample 0 falls at -0.25, where both
            // neighbours clamp to source 0 and share one weight of 1.
            float centre = (i + 0.5f) * scale - 0.5f;
            int s0 = static_cast<int>(std::floor(centre));
            float t = centre - s0;
            int a = std::clamp(s0, 0, source - 1), b = std::clamp(s0 + 1, 0, source - 1);
            tap.first = a;
            tap.weights = {1.f - t};
            if (b != a)
                tap.weights.push_back(t);
            else
                tap.weights[0] = 1.f;
        }
    }
    return taps;
}

}  // namespace

Rgba8 Rgba8::FromColor(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<size_t>(width_) * height_ * 4) {
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

// Reads nothing yet: the given size is taken as it is and checked against the file in
// DecodePending.
std::shared_ptr<const Image> Image::OfPngFile(std::string path, int width, int height) {
    auto image = std::make_shared<Image>();
    image->width_ = width;
    image->height_ = height;
    image->pngFile_ = path;
    image->pendingPng_ = std::move(path);
    return image;
}

void Image::Unload() const {
    if (pngFile_.empty() || !pendingPng_.empty()) return;
    // Swapping with an empty vector releases the memory, which clear() would keep. The size stays
    // known.
    std::vector<uint8_t>().swap(bytes_);
    pendingPng_ = pngFile_;
}

void Image::DecodePending() const {
    // Emptied before loading, so a failed file is not tried again. Clearing pngFile_ below also
    // stops Unload from marking it pending.
    const std::string path = std::exchange(pendingPng_, {});
    Image decoded;
    if (ImageIO::LoadPng(path, decoded) && decoded.width_ == width_ && decoded.height_ == height_) {
        bytes_ = std::move(decoded.bytes_);
        return;
    }
    if (!decoded.Empty()) Log::Error("Image " + path + ": expected the size its header gave; it changed");
    pngFile_.clear();  // decoded once and reported once: it stays empty
    width_ = height_ = 0;
    bytes_.clear();
}

Rgba8 Image::At(int x, int y) const {
    const std::vector<uint8_t>& pixels = Decoded();
    if (pixels.empty()) return {0, 0, 0, 0};  // a file that failed to decode
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 value) {
    std::vector<uint8_t>& pixels = Owned();
    if (pixels.empty()) return;
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

Image Image::Resized(int width, int height) const {
    // Decoding comes first because the code below reads bytes_ and the size directly, and a failed
    // decode sets the size to 0.
    Decoded();
    if (width == width_ && height == height_) return *this;
    Image out(width, height);
    // Also keeps zero sizes out of AxisTaps, which divides by dest.
    if (Empty() || out.Empty()) return out;
    // Premultiply while filtering so transparent pixels do not darken their neighbours.
    std::vector<float> rows(static_cast<size_t>(width) * height_ * 4, 0.f);
    std::vector<Tap> xs = AxisTaps(width_, width), ys = AxisTaps(height_, height);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width; ++x) {
            float* dst = &rows[(static_cast<size_t>(y) * width + x) * 4];
            for (size_t k = 0; k < xs[x].weights.size(); ++k) {
                const uint8_t* src = &bytes_[(static_cast<size_t>(y) * width_ + xs[x].first + k) * 4];
                float w = xs[x].weights[k], a = src[3] / 255.f;
                dst[0] += w * a * src[0];
                dst[1] += w * a * src[1];
                dst[2] += w * a * src[2];
                dst[3] += w * a;
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < ys[y].weights.size(); ++k) {
                const float* src = &rows[((ys[y].first + k) * width + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += ys[y].weights[k] * src[c];
            }
            float a = acc[3];
            // Undoes both the premultiplied alpha and the 0..255 range. Opaque red averaged
            // equally with a transparent pixel gives red 127.5 and alpha 0.5, so red returns to 1
            // and only alpha is halved. Near-zero alpha yields transparent black instead of a
            // division by zero.
            float inv = a > 1e-6f ? 1.f / (a * 255.f) : 0.f;
            out.Set(x, y, {ToByte(acc[0] * inv), ToByte(acc[1] * inv), ToByte(acc[2] * inv), ToByte(a)});
        }
    }
    return out;
}

}  // namespace engine
