/*
 * Keeps a scene object's components in step with whether the object is active, calling Awake,
 * OnEnable and OnDisable as that changes. SetActive ends in OnHierarchyActiveMaybeChanged, which
 * compares the state before and after and runs Activate or Deactivate down the subtree, an
 * object's own components before its children. Callbacks may switch objects, move them or add
 * components during a walk, so the walks set their flags before calling out and test them again
 * afterwards.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The children of an object being (de)activated, taken before the walk since the callbacks may move
// them. The snapshots of nested walks are stacked in one buffer that keeps its capacity, so switching
// an object on or off allocates nothing once the buffer has grown.
struct ChildSnapshot {
    static inline thread_local std::vector<Transform*> stack;
    size_t begin, end;

    explicit ChildSnapshot(const Transform& parent) : begin(stack.size()) {
        const std::vector<Transform*>& children = parent.children();
        stack.insert(stack.end(), children.begin(), children.end());
        end = stack.size();
    }
    // Nested snapshots end in reverse order, so cutting back to begin drops just this one's
    // entries.
    ~ChildSnapshot() { stack.resize(begin); }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
};

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->object_ = this;
    transform_->transform_ = transform_;
    // The transform counts as woken and started from the beginning, so WakeComponent passes it
    // over.
    transform_->awoken_ = true;
    transform_->started_ = true;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

void SceneObject::DontDestroyOnLoad() {
    // Only roots survive a scene change; a child goes with its parent.
    if (transform_->parent()) transform_->SetParent(nullptr);
    persistent_ = true;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, unsigned steps,
                               const ComponentType* type, bool wake) {
    Component* raw = component.get();
    raw->object_ = this;
    raw->transform_ = transform_;
    raw->steps_ = steps;
    if (type) raw->type_ = type;
    // In the list before it wakes, so its own Awake can already find it with GetComponent.
    components_.push_back(std::move(component));
    if (wake && activeInHierarchy_) {
        WakeComponent(raw);
        // Awake may have disabled the component or switched the object off, so both are tested
        // again.
        if (raw->enabled_ && activeInHierarchy_) EnableComponent(raw);
    }
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    OnHierarchyActiveMaybeChanged(wasActive);
}

void SceneObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
    Transform* parent = transform_->parent();
    // A child switched on under an inactive parent stays inactive without callbacks; the parent's
    // Activate picks it up later through activeSelf_.
    bool now = activeSelf_ && !dormant_ && !destroyPending_ &&
               (parent ? parent->gameObject()->activeInHierarchy_ : true);
    if (now && !wasActive)
        Activate();
    else if (!now && wasActive)
        Deactivate();
}

void SceneObject::WakeComponent(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    c->Awake();
}

void SceneObject::EnableComponent(Component* c) {
    if (c->enabledCalled_) return;
    c->enabledCalled_ = true;
    c->OnEnable();
    // OnEnable may have disabled the component again; registering it then would leave a disabled
    // one in the step lists.
    if (c->enabledCalled_) scene_->RegisterSteps(c);
}

void SceneObject::DisableComponent(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    scene_->UnregisterSteps(c);
    c->OnDisable();
}

void SceneObject::Activate() {
    activeInHierarchy_ = true;
    // Index loop: Awake may add components to this object.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        WakeComponent(c);
        if (c->enabled_ && activeInHierarchy_) EnableComponent(c);
    }
    if (!activeInHierarchy_) return;
    ChildSnapshot children(*transform_);
    for (size_t i = children.begin; i < children.end; ++i) {
        // Read through the vector by index, since a nested snapshot may have moved its storage.
        Transform* child = ChildSnapshot::stack[i];
        SceneObject* o = child->gameObject();
        // A callback of an earlier sibling may have moved this child elsewhere or switched this
        // object off.
        if (child->parent() != transform_ || !activeInHierarchy_) continue;
        if (o->activeSelf_ && !o->activeInHierarchy_ && !o->dormant_ && !o->destroyPending_) o->Activate();
    }
}

void SceneObject::Deactivate() {
    // Cleared first, so an Activate of this object still under way stops, and a component attached
    // during OnDisable is not woken.
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        DisableComponent(c);
        // Sequences end with their host's activity.
        scene_->scheduler().StopAllFor(c);
    }
    ChildSnapshot children(*transform_);
    for (size_t i = children.begin; i < children.end; ++i) {
        Transform* child = ChildSnapshot::stack[i];
        SceneObject* o = child->gameObject();
        if (child->parent() == transform_ && o->activeInHierarchy_) o->Deactivate();
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer == layer_) return;
    // Only this object changes; its children keep their own layers.
    layer_ = layer;
    for (const auto& c : components_) c->OnLayerChanged();
}

}  // namespace engine
