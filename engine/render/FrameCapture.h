#pragma once
// Writes a drawn frame as an RGB PNG, resampled to the size asked for.
#include <string>

#include "engine/render/Image.h"

namespace engine {

class FrameCapture {
  public:
    static constexpr int kMinSize = 64;
    // width, height 0: the frame's own size. Sizes under kMinSize are refused with a log line.
    static bool SavePng(const Image& frame, const std::string& path, int width = 0, int height = 0);
};

}  // namespace engine
