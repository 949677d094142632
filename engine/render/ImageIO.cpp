// The one translation unit that compiles the stb image reader and writer.
#include "engine/render/ImageIO.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {
namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool ImageIO::DecodePng(std::span<const uint8_t> bytes, Image& out, std::string* error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "not a PNG image";
        return false;
    }
    out = Image(w, h);
    std::memcpy(out.data(), pixels, static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

bool ImageIO::LoadPng(const std::string& path, Image& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Image " + path + ": cannot open the file (" + std::strerror(errno) + ")");
        return false;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string reason;
    if (!DecodePng(bytes, out, &reason)) {
        Log::Error("Image " + path + ": expected a PNG image (" + reason + ")");
        return false;
    }
    return true;
}

std::vector<uint8_t> ImageIO::EncodePng(const Image& image, int channels) {
    std::vector<uint8_t> out;
    if (image.Empty() || (channels != 3 && channels != 4)) return out;
    std::vector<uint8_t> rgb;
    const uint8_t* pixels = image.data();
    if (channels == 3) {
        rgb.resize(static_cast<size_t>(image.width()) * image.height() * 3);
        for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
            rgb[j] = pixels[i];
            rgb[j + 1] = pixels[i + 1];
            rgb[j + 2] = pixels[i + 2];
        }
        pixels = rgb.data();
    }
    stbi_write_png_to_func(AppendBytes, &out, image.width(), image.height(), channels, pixels,
                           image.width() * channels);
    return out;
}

bool ImageIO::SavePng(const std::string& path, const Image& image, int channels) {
    std::vector<uint8_t> bytes = EncodePng(image, channels);
    if (bytes.empty()) {
        Log::Error("Image " + path + ": nothing to write (empty image or unsupported channel count)");
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        Log::Error("Image " + path + ": cannot write the file (" + std::strerror(errno) + ")");
        return false;
    }
    return true;
}

}  // namespace engine
