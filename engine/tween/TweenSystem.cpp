/*
 * Keeps a scene's tweens in one list, advances the live top-level ones each frame and removes the
 * dead ones afterwards. Killing only flags a tween and Add only appends, so callbacks may do
 * either while the list is being walked; Compact alone removes entries, once the walk is over. The
 * kill functions share ForEach and differ in their match.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/scene/Scene.h"

namespace engine {

TweenSystem::~TweenSystem() {
    // Handles may outlive the scene: leave them pointing at dead tweens.
    for (auto& t : tweens_) {
        t->Kill();
        t->Release();
    }
}

TweenSystem& TweenSystem::Of(Scene& scene) {
    return scene.System<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenSystem::OnAnimate(float dt, float realDt) {
    // Bounded by the count at the start: tweens added by callbacks run from the next frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The pointer stays valid even when a callback's Add reallocates the vector, because the
        // list holds the shared core until Compact. An iterator would not survive that.
        TweenCore* t = tweens_[i].get();
        if (!t->active() || t->nested()) continue;
        t->Update(static_cast<double>(t->realTime ? realDt : dt) * t->timeScale * timeScale);
    }
    Compact();
}

void TweenSystem::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
        // Leaves without Release, which would clear the callbacks and curve while the sequence
        // still runs it.
        if (t->nested()) return true;  // owned by its sequence now
        if (t->active()) return false;
        t->Release();
        return true;
    });
}

void TweenSystem::ForEach(const std::function<bool(const TweenCore&)>& match,
                          const std::function<void(TweenCore&)>& action) {
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = tweens_[i].get();
        if (t->active() && !t->nested() && match(*t)) action(*t);
    }
}

int TweenSystem::Kill(const std::function<bool(const TweenCore&)>& match, bool complete) {
    int killed = 0;
    ForEach(match, [&](TweenCore& t) {
        // With `complete`, completion callbacks run here, inside the walk. An endless tween cannot
        // complete, so it just stops, and is counted all the same.
        t.Kill(complete);
        ++killed;
    });
    return killed;
}

int TweenSystem::KillById(std::string_view id, bool complete) {
    return Kill([id](const TweenCore& t) { return !t.id.empty() && t.id == id; }, complete);
}

int TweenSystem::KillById(const void* id, bool complete) {
    return Kill([id](const TweenCore& t) { return id && t.idPointer == id; }, complete);
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    // Without the null test, a null target would match every tween that has none.
    return Kill([target](const TweenCore& t) { return target && t.target() == target; }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return Kill([](const TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(const Object* target) const {
    for (const auto& t : tweens_)
        if (t->active() && !t->nested() && t->target() == target) return true;
    return false;
}

size_t TweenSystem::Count() const {
    size_t n = 0;
    for (const auto& t : tweens_)
        if (t->active() && !t->nested()) ++n;
    return n;
}

}  // namespace engine
