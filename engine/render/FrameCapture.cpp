/*
 * Checks the requested size and the frame, then writes the PNG, resizing only when the sizes
 * differ.
 */
#include "engine/render/FrameCapture.h"

#include "engine/core/Log.h"
#include "engine/render/ImageIO.h"

namespace engine {

bool FrameCapture::SavePng(const Image& frame, const std::string& path, int width, int height) {
    // Only two zeros mean the frame's own size. A single zero, as in 640 by 0, falls through to
    // the minimum check and is refused.
    if (width == 0 && height == 0) {
        width = frame.width();
        height = frame.height();
    }
    if (width < kMinSize || height < kMinSize) {
        Log::Error("Capture " + path + ": expected a size of at least " + std::to_string(kMinSize) + "x" +
                   std::to_string(kMinSize) + ", got " + std::to_string(width) + "x" +
                   std::to_string(height));
        return false;
    }
    if (frame.Empty()) {
        Log::Error("Capture " + path + ": no frame was drawn");
        return false;
    }
    if (width == frame.width() && height == frame.height()) return ImageIO::SavePng(path, frame, 3);
    return ImageIO::SavePng(path, frame.Resized(width, height), 3);
}

}  // namespace engine
