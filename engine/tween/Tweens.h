#pragma once
// Making tweens. Every tween runs on the current scene's TweenSystem (a Transform's own scene for the
// Transform shortcuts), in scaled game time unless SetUpdate(true) asks for real time.
//
// Any value can be tweened through a getter and a setter; modules add their own shortcuts the same way:
//
//   Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1, 0.5f).SetTarget(g);
//
// Shortcuts on a Transform belong to it (SetTarget): they die silently with it and KillTarget finds them.
// A shortcut given no Transform logs a warning and returns an empty handle.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

enum class RotateMode {
    Shortest,  // the short way round, never more than 180 degrees
    Exact,     // through every degree between start and end (720 turns twice)
};

class Tweens {
  public:
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // A value of its own, from `from` to `to`, handed to onUpdate every frame.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);

    static Tween Move(Transform* transform, Vec3 end, float duration);
    static Tween MoveLocal(Transform* transform, Vec3 end, float duration);
    static Tween Scale(Transform* transform, Vec3 end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);  // all three axes
    static Tween Rotate(Transform* transform, float degrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween RotateLocal(Transform* transform, float degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);

    // Shakes the local position: `strength` units in every direction of the plane...
    static Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    // ...or at most strength.x, .y, .z along each axis ({0.3, 0, 0}: side to side only).
    static Tween ShakePosition(Transform* transform, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween Shake(std::function<Vec3()> get, std::function<void(Vec3)> set,
                       const ShakeSettings& settings);

    static TweenSequence Sequence();
    // Calls `callback` after `delay` seconds: scaled game time by default, like the game's own delays;
    // ignoreTimeScale = true counts real time (a delay 0 runs at the next tween update, never at once).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Top-level tweens only (a tween inside a sequence goes with its sequence). Return how many.
    static int KillById(std::string_view id, bool complete = false);
    static int KillById(const char* id, bool complete = false) {
        return KillById(std::string_view(id), complete);
    }
    static int KillById(const void* id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);

    // The current scene's tween system.
    static TweenSystem& System();
};

}  // namespace engine
