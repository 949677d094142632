#pragma once
// The share screenshot of a won level. The capture itself (camera into a texture, PNG into the cache
// folder) comes with the share feature.
#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class ImageCapturing : public engine::Component {
  public:
    // rect in screen pixels.
    void TakeLevelScreenshot(engine::Rect rect);
};

}  // namespace game
