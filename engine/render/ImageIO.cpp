// The one translation unit that compiles the stb image reader; writing is PngWriter's.
#include "engine/render/ImageIO.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

namespace {

// Why a header's size is refused, or empty when it is within the cap.
std::string OversizeReason(int width, int height) {
    // The cap is inclusive and holds for each side on its own: 4096 x 4096 passes (64 MiB as
    // RGBA), while 4097 x 1 is refused.
    if (width <= ImageIO::kMaxSide && height <= ImageIO::kMaxSide) return {};
    return "at most " + std::to_string(ImageIO::kMaxSide) + " pixels a side, the header says " +
           std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

// Writes out only on success, so a failed call leaves the caller's picture as it was. Nothing is
// logged here: the reason goes to error, if given, and LoadPng adds the path to it.
bool ImageIO::DecodePng(std::span<const uint8_t> bytes, Image& out, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // A header that cannot be parsed is not refused at this point; the full decode below then
    // fails too and supplies the reason.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
        if (std::string oversize = OversizeReason(w, h); !oversize.empty()) {
            if (error) *error = oversize;
            return false;
        }
    }
    // The last argument makes stb expand every picture to four channels, which the w * h * 4 copy
    // below relies on. channels still receives the file's own count, so it must not be used to
    // size the copy.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "not a PNG image";
        return false;
    }
    out = Image(w, h);
    std::memcpy(out.data(), pixels, static_cast<size_t>(w) * h * 4);
    // The buffer belongs to stb's allocator and has to go back through its own free function once
    // the pixels are copied.
    stbi_image_free(pixels);
    return true;
}

namespace {
// No value means the file could not be opened. An empty file opens well and gives an empty vector,
// which the PNG parser then rejects.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Image " + path + ": cannot open the file (" + std::strerror(errno) + ")");
        return std::nullopt;
    }
    // Even with braces this picks the iterator-range constructor, since stream iterators do not
    // convert to uint8_t elements.
    return std::vector<uint8_t>{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
}  // namespace

bool ImageIO::LoadPng(const std::string& path, Image& out) {
    std::optional<std::vector<uint8_t>> bytes = ReadFile(path);
    if (!bytes) return false;
    std::string reason;
    if (!DecodePng(*bytes, out, &reason)) {
        Log::Error("Image " + path + ": expected a PNG image (" + reason + ")");
        return false;
    }
    return true;
}

// Reads the whole file into memory but parses only its header. width and height may already be
// written when an oversized picture is refused, so use them only after a true result.
bool ImageIO::ReadPngSize(const std::string& path, int& width, int& height) {
    std::optional<std::vector<uint8_t>> bytes = ReadFile(path);
    if (!bytes) return false;
    int channels = 0;
    if (!stbi_info_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels) ||
        width <= 0 || height <= 0) {
        const char* reason = stbi_failure_reason();
        Log::Error("Image " + path + ": expected a PNG image (" + (reason ? reason : "not a PNG image") +
                   ")");
        return false;
    }
    if (std::string oversize = OversizeReason(width, height); !oversize.empty()) {
        Log::Error("Image " + path + ": expected " + oversize + "; not loaded");
        return false;
    }
    return true;
}

namespace {
// The returned function holds a reference to the image, so it must not outlive it. Row y starts at
// byte y * width * 4: in a picture 100 wide, row 2 starts at byte 800.
PngWriter::RowSource RowsOf(const Image& image) {
    return [&image](int y, uint8_t* rgba) {
        const size_t stride = static_cast<size_t>(image.width()) * 4;
        std::memcpy(rgba, image.data() + stride * static_cast<size_t>(y), stride);
    };
}
}  // namespace

std::vector<uint8_t> ImageIO::EncodePng(const Image& image, int channels) {
    std::vector<uint8_t> out;
    if (image.Empty()) return out;
    bool ok = PngWriter::Write(image.width(), image.height(), channels, RowsOf(image),
                               [&out](const uint8_t* bytes, size_t size) {
                                   out.insert(out.end(), bytes, bytes + size);
                                   return true;
                               });
    // Bytes gathered before a failure are dropped, so the result is either a complete PNG or
    // empty.
    if (!ok) out.clear();
    return out;
}

bool ImageIO::SavePng(const std::string& path, const Image& image, int channels) {
    if (image.Empty()) {
        Log::Error("Image " + path + ": nothing to write (empty image or unsupported channel count)");
        return false;
    }
    return SavePng(path, image.width(), image.height(), channels, RowsOf(image));
}

bool ImageIO::SavePng(const std::string& path, int width, int height, int channels,
                      const PngWriter::RowSource& rows) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) {
        Log::Error("Image " + path + ": nothing to write (empty image or unsupported channel count)");
        return false;
    }
    // Opening truncates an existing file, which is why the arguments are checked first: a refused
    // call leaves the old file untouched.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    bool written =
        file && PngWriter::Write(width, height, channels, rows, [&file](const uint8_t* bytes, size_t size) {
            file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
            return static_cast<bool>(file);
        });
    // Closing flushes what is still buffered, so a full disk may show up only now. The stream is
    // therefore tested again after it, besides the writer's own result.
    file.close();
    if (!written || !file) {
        Log::Error("Image " + path + ": cannot write the file (" + std::strerror(errno) + ")");
        return false;
    }
    return true;
}

}  // namespace engine
