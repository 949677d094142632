#pragma once
// A behaviour attached to a scene object. The scene calls the virtual steps below in the frame order
// documented in Scene.h; a component overrides only the steps it needs (the scene keeps per-step lists
// of the components that override them, so an empty step costs nothing).
#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;
struct Collision2D;
class Collider2D;
class Joint2D;
struct ComponentType;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    SceneObject* gameObject() const { return object_; }
    Transform* transform() const { return transform_; }
    Scene& scene() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle. Awake: once, when the object first becomes active (fields already set). OnEnable /
    // OnDisable: each time the component becomes enabled and active / stops being so. Start: once, at the
    // start pass of the frame after it was first enabled, before its first FixedUpdate or Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's layer was changed (SceneObject::SetLayer).
    virtual void OnLayerChanged() {}
    // On an instance made ahead of its use (dormant, out of the scene, by an instance pool): build now what
    // Awake would build, as long as it is the same then, so that its first life allocates nothing.
    virtual void PrepareAhead() {}

    // Physics notifications, dispatched after each physics step (also to disabled components).
    virtual void OnCollisionEnter(const Collision2D&) {}
    virtual void OnCollisionStay(const Collision2D&) {}
    virtual void OnCollisionExit(const Collision2D&) {}
    virtual void OnTriggerEnter(Collider2D*) {}
    virtual void OnTriggerStay(Collider2D*) {}
    virtual void OnTriggerExit(Collider2D*) {}
    virtual void OnJointBreak(Joint2D*) {}

    // Timed sequences owned by this component: they end, without running further, when the object is
    // deactivated or destroyed (not when the component is merely disabled). Starting runs the body
    // synchronously up to its first wait.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    // Runs action after `seconds` of game time (real time when realTime). 0 runs on the next frame.
    SequenceHandle Delay(float seconds, std::function<void()> action, bool realTime = false);

    // Registered type (null for unregistered components).
    const ComponentType* type() const { return type_; }

    // Which of the per-frame steps a class overrides, computed at compile time by AddComponent.
    enum StepBits : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr unsigned StepsOf() {
        unsigned bits = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= kLateUpdate;
        return bits;
    }

  private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    unsigned steps_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool startQueued_ = false;
    int stepSlot_[3] = {-1, -1, -1};
    // The object's, cached: it is asked for on every physics write. Last, so that it shares a cache line
    // with the first fields of the subclass that the per-step loops read along with it.
    Transform* transform_ = nullptr;
};

}  // namespace engine
