#pragma once
// Touch and keyboard input as game code reads it: one primary pointer (the mouse on a desktop) with
// edge flags for the frame it went down or up, named axes from the keyboard, raw values only.
// Positions are screen pixels with the origin at the bottom left.
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {

// F3 is the program's own (it shows the physics shapes); the game reads the others.
enum class Key { Left, Right, Up, Down, A, D, W, S, Space, Escape, F3, Count };

class Input {
  public:
    static bool PointerDown();  // went down this frame
    static bool PointerHeld();
    static bool PointerUp();  // went up this frame
    static Vec2 PointerPosition();
    static int TouchCount();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool KeyHeld(Key key);
    static bool KeyDown(Key key);
    // "Horizontal": left/A -1, right/D +1; "Vertical": down/S -1, up/W +1. Unknown names read 0.
    static float GetAxisRaw(std::string_view axis);
};

}  // namespace engine
