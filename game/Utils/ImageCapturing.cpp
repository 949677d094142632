#include "game/Utils/ImageCapturing.h"

namespace game {

void ImageCapturing::TakeLevelScreenshot(engine::Rect) {}

ENGINE_REGISTER_COMPONENT(ImageCapturing)

}  // namespace game
