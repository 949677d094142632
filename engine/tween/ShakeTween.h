#pragma once
// A shake of a Vec3 value (usually a local position): a run of waypoints around the start value, each
// reached in a straight line, the last one being the start value itself, so the shake always ends
// exactly where it began. Waypoint offsets are drawn from engine::Random when the shake is created; the
// start value is read at the first update.
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

struct ShakeSettings {
    float duration = 1;
    Vec3 strength{1, 1, 1};
    // true: `strength` holds one magnitude in x for every direction; false: per-axis limits (an axis of
    // strength 0 never moves).
    bool uniform = true;
    int vibrato = 10;       // waypoints per second
    float randomness = 90;  // degrees of spread, 0..180
    bool snapping = false;  // round each component to a whole number
    bool fadeOut = true;    // offsets shrink and segments lengthen towards the end
};

class ShakeTween final : public TweenCore {
  public:
    ShakeTween(std::function<Vec3()> get, std::function<void(Vec3)> set, const ShakeSettings& settings);

    const std::vector<Vec3>& offsets() const { return offsets_; }
    const std::vector<float>& segmentDurations() const { return segments_; }

    void Release() override;

  protected:
    void Startup() override;
    void Apply(double position) override;

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    bool snapping_;
    std::vector<Vec3> offsets_;
    std::vector<float> segments_;
    Vec3 start_{};
};

}  // namespace engine
