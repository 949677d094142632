#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

Vec3 FromAngle(float degrees, float magnitude) {
    float radians = degrees * Mathf::Deg2Rad;
    return {magnitude * std::cos(radians), magnitude * std::sin(radians), 0};
}

// A turn of `degrees` about the world y axis (x leans into z; only x and y matter to a 2D camera).
Vec3 TurnAboutY(Vec3 v, float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    float length = v.Length();
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 Snap(Vec3 v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
}

}  // namespace

ShakeTween::ShakeTween(std::function<Vec3()> get, std::function<void(Vec3)> set, const ShakeSettings& s)
    : get_(std::move(get)), set_(std::move(set)), snapping_(s.snapping) {
    assert(get_ && set_);
    duration = s.duration;
    ease = Ease::Linear;  // per segment

    int count = std::max(static_cast<int>(static_cast<float>(s.vibrato) * s.duration), 2);
    segments_.resize(static_cast<size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        float share = static_cast<float>(i + 1) / static_cast<float>(count);
        float d = s.fadeOut ? s.duration * share : s.duration / static_cast<float>(count);
        segments_[static_cast<size_t>(i)] = d;
        sum += d;
    }
    float rescale = sum > 0 ? s.duration / sum : 0;
    for (float& d : segments_) d *= rescale;

    Vec3 strength = s.strength;
    float magnitude = s.uniform ? strength.x : strength.Length();
    float decay = magnitude / static_cast<float>(count);
    float angle = Random::Range(0.f, 360.f);
    offsets_.assign(static_cast<size_t>(count), Vec3{});
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle = angle - 180 + Random::Range(-s.randomness, s.randomness);
        float turn = Random::Range(-s.randomness, s.randomness);
        Vec3 offset = TurnAboutY(FromAngle(angle, magnitude), turn);
        if (!s.uniform) {
            // Each axis within its own strength, then back to the full magnitude along what is left.
            offset = {ClampLength(offset, strength.x).x, ClampLength(offset, strength.y).y,
                      ClampLength(offset, strength.z).z};
            offset = offset.Normalized() * magnitude;
        }
        offsets_[static_cast<size_t>(i)] = offset;
        if (s.fadeOut) magnitude -= decay;
        if (!s.uniform) strength = ClampLength(strength, magnitude);
    }
}

void ShakeTween::Startup() {
    start_ = get_();
}

void ShakeTween::Apply(double position) {
    if (!set_) return;
    size_t last = segments_.size() - 1;
    size_t i = 0;
    double segmentStart = 0;
    while (i < last && position >= segmentStart + segments_[i]) segmentStart += segments_[i++];
    Vec3 from = i == 0 ? start_ : start_ + offsets_[i - 1];
    // The last offset is zero, so the last waypoint is exactly the start value.
    Vec3 to = start_ + offsets_[i];
    // The last segment runs to the very end, whatever rounding the rescaled durations carry.
    double length = i == last ? duration - segmentStart : segments_[i];
    float x = length > 0 ? static_cast<float>(std::clamp((position - segmentStart) / length, 0.0, 1.0)) : 1.f;
    float t = EasedFraction(x);
    Vec3 value = t == 1.f ? to : Vec3::Lerp(from, to, t);
    set_(snapping_ ? Snap(value) : value);
}

void ShakeTween::Release() {
    TweenCore::Release();
    get_ = nullptr;
    set_ = nullptr;
}

}  // namespace engine
