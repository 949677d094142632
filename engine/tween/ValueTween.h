#pragma once
// A tween of one value read and written through accessors: a float, Vec2, Vec3 or Color. Every shortcut
// (position, scale, rotation, and the colour, alpha and fill of widgets) is one of these, so a module
// only has to say how to get and set its value.
#include <cassert>
#include <functional>
#include <type_traits>

#include "engine/core/Mathf.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace tween_math {
inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
inline Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
}  // namespace tween_math

template <class T>
class ValueTween final : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {
        assert(get_ && set_);
    }

    // Start here instead of the value found at the first update.
    void SetFrom(T from) {
        from_ = from;
        hasFrom_ = true;
    }
    // The end value is an offset from the start value.
    void SetRelative(bool relative) { relative_ = relative; }
    // Angles only: turn the short way round (end moved to within 180 degrees of the start).
    void SetShortestAngle(bool shortest) { shortestAngle_ = shortest; }

    T start() const { return start_; }
    T end() const { return end_; }

    void Release() override {
        TweenCore::Release();
        get_ = nullptr;
        set_ = nullptr;
    }

  protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : get_();
        if (relative_) end_ = tween_math::Add(start_, end_);
        if constexpr (std::is_same_v<T, float>)
            if (shortestAngle_) end_ = start_ + Mathf::DeltaAngle(start_, end_);
    }
    void Apply(double position) override {
        if (!set_) return;
        float x = duration > 0 ? static_cast<float>(position / duration) : 1.f;
        float t = EasedFraction(x);
        set_(t == 1.f ? end_ : tween_math::Lerp(start_, end_, t));
    }

  private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_{};
    T from_{};
    bool hasFrom_ = false;
    bool relative_ = false;
    bool shortestAngle_ = false;
};

}  // namespace engine
