/*
 * TakeLevelScreenshot starts Capture, which waits for the frame to end, renders an image, cuts out
 * the rectangle, encodes it and passes the bytes to WriteWhole. A step that fails ends the
 * sequence without calling `saved`, so a caller must not depend on that callback to go on.
 */
#include "game/Utils/ImageCapturing.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

namespace game {
namespace {

// The rectangle's pixels; rows of the image run top to bottom, the rectangle's y from the bottom.
engine::Image Crop(const engine::Image& frame, int x, int y, int width, int height) {
    engine::Image out(width, height);
    // Turns the bottom-based y into a top row: in a frame 1000 high, y = 100 and height 300 give
    // 600, so rows 600 to 899 are copied.
    const int top = frame.height() - (y + height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const int fx = x + col, fy = top + row;
            // A rectangle may reach past the frame; pixels outside it keep the value they had in
            // the new image.
            if (fx >= 0 && fy >= 0 && fx < frame.width() && fy < frame.height())
                out.Set(col, row, frame.At(fx, fy));
        }
    return out;
}

bool WriteWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // The temporary name is in the same folder, so the rename stays within one file system and
    // need not copy data.
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.close();
        // Tested after close, which flushes the buffer: a failed open, write or flush all show up
        // in this one stream state.
        if (!file) {
            engine::Log::Error("Screenshot " + path.string() + ": cannot write (" + std::strerror(errno) +
                               ")");
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        engine::Log::Error("Screenshot " + path.string() + ": cannot replace the file (" + ec.message() +
                           ")");
        // Reuses `ec` once its message is logged; a failure to remove the leftover is ignored.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

std::string ImageCapturing::SharedImagePath() {
    return (std::filesystem::path(engine::Application::temporaryCachePath()) / FileName).string();
}

void ImageCapturing::TakeLevelScreenshot(engine::Rect rect, std::function<void(const std::string&)> saved) {
    StartSequence(Capture(rect, std::move(saved)));
}

engine::Sequence ImageCapturing::Capture(engine::Rect rect, std::function<void(const std::string&)> saved) {
    co_await engine::EndOfFrame{};
    const int width = static_cast<int>(std::floor(rect.width));
    const int height = static_cast<int>(std::floor(rect.height));
    // Sizes are rounded down first, so 64.9 passes as 64 and 63.9 is refused, before any rendering
    // is done.
    if (width < kMinSize || height < kMinSize) co_return;
    std::vector<uint8_t> png;
    {
        // The inner scope releases the full frame before the file is written.
        engine::Image frame = scene().System<engine::RenderSystem>().RenderImage();
        if (frame.Empty()) co_return;
        const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
        // A rectangle equal to the frame skips the pixel-by-pixel crop.
        const bool whole = x == 0 && y == 0 && width == frame.width() && height == frame.height();
        png = engine::ImageIO::EncodePng(whole ? frame : Crop(frame, x, y, width, height), 3);
    }
    if (png.empty()) {
        engine::Log::Error("Screenshot: the picture could not be encoded");
        co_return;
    }
    // `saved` runs only after the rename has succeeded, so the picture is in place when it is
    // called; the default empty function is skipped.
    if (WriteWhole(SharedImagePath(), png) && saved) saved(SharedImagePath());
}

ENGINE_REGISTER_COMPONENT(ImageCapturing)

}  // namespace game
