#pragma once
// The picture of a won level to share: at the end of the frame the screen is drawn once more and the
// rectangle asked for is written as an RGB PNG, "shared img.png" in the app's cache folder. The file is
// written whole or not at all (a temporary file renamed over the old picture); a rectangle under
// 64 x 64 pixels writes nothing.
#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"

namespace game {

class ImageCapturing : public engine::Component {
  public:
    static constexpr const char* FileName = "shared img.png";
    static constexpr int kMinSize = 64;

    // The picture's path in the cache folder.
    static std::string SharedImagePath();
    // rect in screen pixels, origin bottom left; `saved` runs with the picture's path once it is written.
    void TakeLevelScreenshot(engine::Rect rect, std::function<void(const std::string&)> saved = {});

  private:
    engine::Sequence Capture(engine::Rect rect, std::function<void(const std::string&)> saved);
};

}  // namespace game
