/*
 * Passes a component's queries on to its object and its sequences to the scene's scheduler, and
 * turns a change of the enabled flag into a call on the object. The plain getters need an attached
 * object, while the enable and sequence methods check for one first.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Scene& Component::scene() const {
    return object_->scene();
}
const std::string& Component::name() const {
    return object_->name();
}
const std::string& Component::tag() const {
    return object_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return object_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object, or before Awake, only the flag changes and no callback runs.
    if (!object_ || !object_->activeInHierarchy() || !awoken_) return;
    if (enabled)
        object_->EnableComponent(this);
    else
        object_->DisableComponent(this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // A sequence started on an inactive object never runs, as its host could not keep it alive.
    if (!object_ || !object_->activeInHierarchy()) return {};
    // The life token goes along because the raw pointer alone cannot tell whether the component
    // still exists.
    return scene().scheduler().Start({this, Life()}, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    if (object_) scene().scheduler().Stop(handle);
}

void Component::StopAllSequences() {
    if (object_) scene().scheduler().StopAllFor(this);
}

namespace {
// The parameters are taken by value so that they live in the coroutine's frame; a reference to the
// action would dangle after the first wait.
Sequence DelayedAction(float seconds, std::function<void()> action, bool realTime) {
    if (realTime)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    action();
}
}  // namespace

SequenceHandle Component::Delay(float seconds, std::function<void()> action, bool realTime) {
    return StartSequence(DelayedAction(seconds, std::move(action), realTime));
}

}  // namespace engine
