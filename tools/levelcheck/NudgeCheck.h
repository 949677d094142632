#pragma once
// A fling a player can repeat: the stored winning fling must still win when it starts two frames early or
// late, or when the finger lets go a tenth of a unit off in any direction. A level only a frame-perfect
// fling wins is too hard, and one that chaotic would not survive a small change of the physics either.
#include <string>
#include <vector>

#include "tools/levelcheck/FlingPlayer.h"

namespace levelcheck {

struct Nudge {
    std::string name;  // "2 frames early", "end 0.1 right"
    Fling fling;
};

class NudgeCheck {
  public:
    static constexpr int Frames = 2;
    static constexpr float Distance = 0.1f;

    explicit NudgeCheck(float patience) : player_(patience) {}

    static std::vector<Nudge> Of(const Fling& fling);

    // The nudges of the fling that do not win level n (empty: it survives them all).
    std::vector<std::string> Losses(int level, const Fling& fling) const;

  private:
    FlingPlayer player_;
};

}  // namespace levelcheck
