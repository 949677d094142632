/*
 * Implements the tween handle as a thin layer over a shared TweenCore. The setters write straight
 * to the core's fields and return the handle for chaining, while the playback calls are passed on
 * to the core. Copies of a handle share one core, so a setting made through one shows in all. A
 * handle without a core ignores every call. From and SetRelative need a ValueTween, which they
 * find by its dynamic type.
 */
#include "engine/tween/Tween.h"

#include <cassert>

#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

template <class T>
void SetFromValue(TweenCore* core, T value) {
    if (!core) return;
    // The type must match exactly: From(float) on a Vec3 tween trips the assert, and where asserts
    // are compiled out it changes nothing.
    auto* tween = dynamic_cast<ValueTween<T>*>(core);
    assert(tween && "From: the tween does not animate a value of this type");
    if (tween) tween->SetFrom(value);
}

// Tries each supported value type in turn and returns false when the core is none of them, as with
// a sequence or a shake.
bool SetRelativeAs(TweenCore* core, bool relative) {
    if (auto* t = dynamic_cast<ValueTween<float>*>(core))
        t->SetRelative(relative);
    else if (auto* t2 = dynamic_cast<ValueTween<Vec2>*>(core))
        t2->SetRelative(relative);
    else if (auto* t3 = dynamic_cast<ValueTween<Vec3>*>(core))
        t3->SetRelative(relative);
    else if (auto* tc = dynamic_cast<ValueTween<Color>*>(core))
        tc->SetRelative(relative);
    else
        return false;
    return true;
}

}  // namespace

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
        // Drops a curve set earlier, so that it does not stay behind next to the newly named ease.
        core_->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // The core gets its own copy, so the caller's curve may change or go away afterwards.
    if (core_) core_->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Every negative count becomes -1 and 0 becomes 1: -5 gives -1, and 3 stays 3.
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::SetId(const void* id) {
    // Kept in a field apart from the string id, so setting one does not clear the other.
    if (core_) core_->idPointer = id;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (core_) core_->timeScale = scale;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) core_->realTime = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // The call stays outside the assert so that it still runs where asserts are compiled out. An
    // empty handle counts as success.
    [[maybe_unused]] bool isValueTween = !core_ || SetRelativeAs(core_.get(), relative);
    assert(isValueTween && "SetRelative: only value tweens have an end value to offset");
    return *this;
}

Tween& Tween::From(float value) {
    SetFromValue(core_.get(), value);
    return *this;
}

Tween& Tween::From(Vec2 value) {
    SetFromValue(core_.get(), value);
    return *this;
}

Tween& Tween::From(Vec3 value) {
    SetFromValue(core_.get(), value);
    return *this;
}

Tween& Tween::From(Color value) {
    SetFromValue(core_.get(), value);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Replaces the callback set before; callbacks do not add up.
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Complete() {
    if (core_) core_->Complete();
}

void Tween::Pause() {
    if (core_) core_->Pause();
}

void Tween::Play() {
    if (core_) core_->Play();
}

void Tween::Restart(bool includeDelay) {
    if (core_) core_->Restart(includeDelay);
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? static_cast<float>(core_->FullDuration()) : core_->duration;
}

}  // namespace engine
