#pragma once
// Clips its children to its own rectangle, for drawing and for the pointer: cells scrolled out of a
// scroll view neither show nor take taps. The clip is the screen bounds of the rectangle.
#include "engine/scene/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
