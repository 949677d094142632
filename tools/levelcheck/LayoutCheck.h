#pragma once
// Layout faults a player sees before touching anything, on every screen shape the game frames (9:16 and
// the tall 9:19.5): a solid piece run through a hazard or through another piece, a loose piece that falls
// before the player acts, a stickman who starts leaning on, squashed under or standing in something other
// than his floor, a piece that matters cut by the screen's edge, and a floor that stops short of the edges.
#include <string>
#include <vector>

namespace levelcheck {

struct ScreenShape {
    const char* name;  // "9:16"
    int width, height;
};

class LayoutCheck {
  public:
    static constexpr ScreenShape Shapes[] = {{"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}};
    // Overlaps and cuts smaller than this are pieces resting on one another or drawn to the edge.
    static constexpr float Slack = 0.06f;
    // A loose piece that drops more than this in the first second was not resting on anything.
    static constexpr float Drop = 0.3f;

    // The faults of level n on every shape, each naming the shape and the pieces; empty: none.
    static std::vector<std::string> Faults(int level);
    static std::vector<std::string> Faults(int level, const ScreenShape& shape);
};

}  // namespace levelcheck
