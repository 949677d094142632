#pragma once
// PNG reading and writing. Failures are logged with the file and the reason, and return false.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"

namespace engine {

class ImageIO {
  public:
    // The widest and tallest picture read: a header that claims more (16384 × 16384 would take 1 GiB
    // decoded) is refused before any pixel memory is taken.
    static constexpr int kMaxSide = 4096;

    static bool LoadPng(const std::string& path, Image& out);
    // The size of a PNG file from its header, without decoding its pixels.
    static bool ReadPngSize(const std::string& path, int& width, int& height);
    static bool DecodePng(std::span<const uint8_t> bytes, Image& out, std::string* error = nullptr);
    // channels: 4 keeps alpha, 3 writes RGB.
    static std::vector<uint8_t> EncodePng(const Image& image, int channels = 4);
    static bool SavePng(const std::string& path, const Image& image, int channels = 4);
    // The same from rows asked for one at a time, so the picture need not be held in an Image.
    static bool SavePng(const std::string& path, int width, int height, int channels,
                        const PngWriter::RowSource& rows);
};

}  // namespace engine
