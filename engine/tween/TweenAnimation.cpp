/*
 * Lets a component's fields describe a tween that is built on demand. Start, Play and Restart go
 * through EnsureTween, which keeps an active tween or picks the value type for the kind and calls
 * Make. Make finds the getter and setter on the game object, applies the settings and leaves the
 * tween paused for the caller to run. The ById functions do the same for each component under a
 * root with a matching id.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenAnimation)

void TweenAnimation::Start() {
    // A restart by id may already have made it.
    if (made_ || !EnsureTween()) return;
    // Make leaves the tween paused, so without autoplay it waits for a later call.
    if (autoplay) tween_.Play();
}

void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

void TweenAnimation::Restart() {
    if (EnsureTween()) tween_.Restart();
}

void TweenAnimation::Play() {
    if (EnsureTween()) tween_.Play();
}

void TweenAnimation::Pause() {
    // Builds no tween, unlike Play: before the first one is made, this does nothing.
    tween_.Pause();
}

bool TweenAnimation::EnsureTween() {
    // Once the tween is no longer active, for instance killed, the next Play or Restart builds a
    // new one from the current field values.
    if (tween_.IsActive()) return true;
    switch (ValueTypeOf(kind)) {
        case TweenValueType::Float:
            return Make(fromValue, toValue);
        case TweenValueType::Vec2:
            return Make(Vec2(from.x, from.y), Vec2(to.x, to.y));
        case TweenValueType::Vec3:
            return Make(from, to);
        case TweenValueType::Color:
            return Make(fromColor, toColor);
    }
    return false;
}

template <class T>
bool TweenAnimation::Make(T start, T end) {
    TweenAccess<T> access = TweenTargets::Resolve<T>(kind, *gameObject());
    if (!access) {
        // Failed calls try again each time, since the component may be added later, but the
        // warning is logged once.
        if (!warned_)
            Log::Warning("TweenAnimation \"" + id + "\" on '" + name() +
                         "': expected a component that offers " + EnumToName(kind) +
                         ", found none; nothing is animated");
        warned_ = true;
        return false;
    }
    made_ = true;
    tween_ = Tweens::To(std::move(access.get), std::move(access.set), end, duration);
    // Tying the tween to the component it writes to makes it die with that component; the game
    // object stands in when no owner is given.
    tween_.SetTarget(access.owner ? access.owner : gameObject())
        .SetId(id)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetAutoKill(autoKill)
        .SetUpdate(realTime)
        .SetRelative(relative);
    if (curve.empty())
        tween_.SetEase(ease);
    else
        tween_.SetEase(curve);
    // Without useFrom, the start is the value found at the first update.
    if (useFrom) tween_.From(start);
    tween_.Pause();
    return true;
}

namespace {
template <class Action>
int ForEachWithId(SceneObject* root, std::string_view id, Action action) {
    if (!root) return 0;
    int found = 0;
    for (TweenAnimation* a : root->GetComponentsInChildren<TweenAnimation>(true)) {
        if (a->id != id) continue;
        action(*a);
        // Counts matching components, including those whose action could not make a tween.
        ++found;
    }
    return found;
}
}  // namespace

int TweenAnimation::RestartById(SceneObject* root, std::string_view id) {
    return ForEachWithId(root, id, [](TweenAnimation& a) { a.Restart(); });
}

int TweenAnimation::PlayById(SceneObject* root, std::string_view id) {
    return ForEachWithId(root, id, [](TweenAnimation& a) { a.Play(); });
}

int TweenAnimation::PauseById(SceneObject* root, std::string_view id) {
    return ForEachWithId(root, id, [](TweenAnimation& a) { a.Pause(); });
}

}  // namespace engine
