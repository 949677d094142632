/*
 * Creates tweens and hands them to a scene's TweenSystem, returning a handle that shares the core
 * with it. Transform shortcuts wrap a getter and a setter, run in the transform's own scene and
 * take the transform as target; the general forms run in the current scene without a target.
 * Nothing moves at creation: a tween reads its start value at its first advance, so settings can
 * still be chained on the returned handle. The kill and query functions forward to the current
 * scene's system only.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Without a target the tween cannot notice that something its functions captured has died, so the
// caller must keep that alive or kill the tween in time.
template <class T>
Tween Start(Scene& scene, std::function<T()> get, std::function<void(T)> set, T end, float duration,
            const Object* target = nullptr) {
    TweenSystem& system = TweenSystem::Of(scene);
    auto core = system.Make<ValueTween<T>>(std::move(get), std::move(set), end);
    core->duration = duration;
    core->SetTarget(target);
    // Add gets a copy of the shared pointer and the handle takes the original, so the tween runs
    // on even if the caller drops the handle.
    system.Add(core);
    return Tween(std::move(core));
}

// On null the shortcuts return an empty handle after this warning. TweenSequence skips such a
// handle without logging again, so a chain with a missing transform still builds.
bool Present(const Transform* transform, const char* shortcut) {
    if (transform) return true;
    Log::Warning(std::string("Tweens::") + shortcut + ": expected a Transform, got none; nothing is tweened");
    return false;
}

Tween StartRotation(Transform* t, bool local, float degrees, float duration, RotateMode mode) {
    // Each lambda has its own type, so the two branches need wrapping in std::function before the
    // conditional can choose between them.
    auto get = local ? std::function<float()>([t] { return t->localRotation(); })
                     : std::function<float()>([t] { return t->rotation(); });
    auto set = local ? std::function<void(float)>([t](float v) { t->SetLocalRotation(v); })
                     : std::function<void(float)>([t](float v) { t->SetRotation(v); });
    TweenSystem& system = TweenSystem::Of(t->scene());
    auto core = system.Make<ValueTween<float>>(std::move(get), std::move(set), degrees);
    core->duration = duration;
    core->SetTarget(t);
    // Set before the tween first advances, as it is a setting and not something to change midway.
    core->SetShortestAngle(mode == RotateMode::Shortest);
    system.Add(core);
    return Tween(std::move(core));
}

// The duration travels inside the settings, so it is not set on the core here. Neither is a
// target: the ShakePosition overloads add theirs through the handle, and Shake leaves it to the
// caller.
Tween StartShake(Scene& scene, std::function<Vec3()> get, std::function<void(Vec3)> set,
                 const ShakeSettings& s) {
    TweenSystem& system = TweenSystem::Of(scene);
    auto core = system.Make<ShakeTween>(std::move(get), std::move(set), s);
    system.Add(core);
    return Tween(std::move(core));
}

}  // namespace

TweenSystem& Tweens::System() {
    return TweenSystem::Of(Scene::Current());
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Start(Scene::Current(), std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return Start(Scene::Current(), std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Start(Scene::Current(), std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Start(Scene::Current(), std::move(get), std::move(set), end, duration);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The getter and setter share this one value, which outlives the call because both hold it.
    // The tween reads `from` through the getter at its start, and each later write goes to the
    // value first and then to onUpdate. A null onUpdate is allowed.
    auto value = std::make_shared<float>(from);
    return To([value] { return *value; },
              [value, onUpdate = std::move(onUpdate)](float v) {
                  *value = v;
                  if (onUpdate) onUpdate(v);
              },
              to, duration);
}

Tween Tweens::Move(Transform* t, Vec3 end, float duration) {
    if (!Present(t, "Move")) return {};
    // Uses the transform's scene, which need not be the current one. KillTarget and IsTweening
    // look only in the current scene, so they find this tween only when the two are the same.
    return Start<Vec3>(
        t->scene(), [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, end, duration, t);
}

Tween Tweens::MoveLocal(Transform* t, Vec3 end, float duration) {
    if (!Present(t, "MoveLocal")) return {};
    return Start<Vec3>(
        t->scene(), [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, end,
        duration, t);
}

Tween Tweens::Scale(Transform* t, Vec3 end, float duration) {
    if (!Present(t, "Scale")) return {};
    return Start<Vec3>(
        t->scene(), [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end, duration, t);
}

Tween Tweens::Scale(Transform* t, float end, float duration) {
    // One factor for all three axes, z included: 1.2 becomes {1.2, 1.2, 1.2}. The null check is
    // left to the overload called here.
    return Scale(t, Vec3{end, end, end}, duration);
}

Tween Tweens::Rotate(Transform* t, float degrees, float duration, RotateMode mode) {
    if (!Present(t, "Rotate")) return {};
    return StartRotation(t, false, degrees, duration, mode);
}

Tween Tweens::RotateLocal(Transform* t, float degrees, float duration, RotateMode mode) {
    if (!Present(t, "RotateLocal")) return {};
    return StartRotation(t, true, degrees, duration, mode);
}

Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    if (!Present(t, "ShakePosition")) return {};
    // The single strength is copied to all three axes and the flag after it is true; the overload
    // with a Vec3 strength passes its axes unchanged and the flag false.
    ShakeSettings s{duration, {strength, strength, strength}, true, vibrato, randomness, snapping, fadeOut};
    // The shake reads and writes the local position, so the object still follows its parent while
    // it shakes.
    return StartShake(
               t->scene(), [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, s)
        .SetTarget(t);
}

Tween Tweens::ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    if (!Present(t, "ShakePosition")) return {};
    ShakeSettings s{duration, strength, false, vibrato, randomness, snapping, fadeOut};
    return StartShake(
               t->scene(), [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, s)
        .SetTarget(t);
}

Tween Tweens::Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, const ShakeSettings& settings) {
    return StartShake(Scene::Current(), std::move(get), std::move(set), settings);
}

TweenSequence Tweens::Sequence() {
    TweenSystem& system = System();
    auto core = system.Make<SequenceTween>();
    // The sequence joins the system while still empty. It must be filled before the system next
    // advances it, because a started sequence accepts no more steps.
    system.Add(core);
    return TweenSequence(std::move(core));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The wait is an empty interval and the callback is the completion of the sequence. Killing
    // the returned tween early therefore cancels the call, while killing it with `complete` makes
    // the call at once. Returning by value copies the handle out of the temporary sequence.
    return Sequence().AppendInterval(delay).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

int Tweens::KillById(std::string_view id, bool complete) {
    // The result is the number of tweens killed. An empty id matches nothing, so tweens without an
    // id are not swept up by it.
    return System().KillById(id, complete);
}
int Tweens::KillById(const void* id, bool complete) {
    return System().KillById(id, complete);
}
int Tweens::KillTarget(const Object* target, bool complete) {
    return System().KillTarget(target, complete);
}
int Tweens::KillAll(bool complete) {
    return System().KillAll(complete);
}
bool Tweens::IsTweening(const Object* target) {
    return System().IsTweening(target);
}

}  // namespace engine
