#pragma once
// A winning fling as a film strip: the level replayed with the fling, and five frames side by side in
// one PNG (just before the press, halfway along the drag, at the release, at the break and a second
// after it), for looking at what the fling really does.
#include <string>

#include "game/Level/WinningFling.h"

namespace levelcheck {

class FlingShots {
  public:
    static constexpr int FrameWidth = 360, FrameHeight = 640;

    explicit FlingShots(float patience) : patience_(patience) {}

    // Writes <folder>/lv<N>.png; false (after a line on stderr) when it cannot.
    bool Write(const game::WinningFling& fling, const std::string& folder) const;

  private:
    float patience_;
};

}  // namespace levelcheck
