/*
 * Owns the objects of a scene, drives them through each frame and takes them out again. RunFrame
 * goes through the start pass, fixed steps, updates, sequences, animation and late updates, then
 * removes what was destroyed before it renders. A component enters the per-step lists once it has
 * started, and leaves them by having its slot nulled, so a list can change while it is walked.
 * Destroy marks and queues; FlushDestroyed later runs the callbacks and either frees the objects
 * or hands them to an instance keeper.
 */
#include "engine/scene/Scene.h"

#include <cassert>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
Scene* currentScene = nullptr;
constexpr double kStepEpsilon = 1e-7;
constexpr size_t kReservedWalk = 64;
}  // namespace

// The scene that was current before is remembered, so the destructor can make it current again.
Scene::Scene() : previousCurrent_(currentScene) {
    MakeCurrent();
    // Room for what objects coming and going in play use, so a steady frame allocates nothing.
    delayedDestroy_.reserve(kReservedWalk / 4);
    pendingDestroy_.reserve(kReservedWalk / 4);
    walk_.reserve(kReservedWalk);
    destroyOrder_.reserve(kReservedWalk);
}

Scene::~Scene() {
    // Systems hear of the teardown while the objects and the other systems still exist.
    for (auto& s : systems_) s.system->OnSceneTeardown();
    // Tear down without callbacks: the whole world goes at once.
    scheduler_.Clear();
    // With the mark set, a Destroy call made from a destructor returns at once.
    for (auto& o : objects_) o->destroyPending_ = true;
    // Objects go before systems, so the systems are still there while component destructors run.
    objects_.clear();
    systems_.clear();
    if (currentScene == this) {
        currentScene = previousCurrent_;
        Time::SetCurrent(currentScene ? &currentScene->clock_ : nullptr);
    }
}

Scene& Scene::Current() {
    assert(currentScene != nullptr && "no scene is current");
    return *currentScene;
}

bool Scene::HasCurrent() {
    return currentScene != nullptr;
}

void Scene::MakeCurrent() {
    currentScene = this;
    Time::SetCurrent(&clock_);
}

void Scene::AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
    int order = system->order();
    // Inserting before the first larger order keeps equal orders in the order they were added:
    // with 0, 10 and 20 present, a new 10 goes between 10 and 20.
    auto it = std::find_if(systems_.begin(), systems_.end(),
                           [order](const SystemSlot& s) { return s.system->order() > order; });
    systems_.insert(it, SystemSlot{type, std::move(system)});
}

SceneObject* Scene::CreateObject(std::string name, Transform* parent, bool dormant) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    raw->dormant_ = dormant;
    objects_.push_back(std::move(object));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    } else {
        roots_.push_back(raw->transform_);
    }
    // A dormant object is linked into the hierarchy but not activated; Awaken does that later.
    if (!dormant) raw->OnHierarchyActiveMaybeChanged(false);
    return raw;
}

template <class Visit>
void Scene::ForSubtree(SceneObject* root, Visit visit) {
    // Visits a parent before its children, and the last child first. walk_ is shared by every
    // walk, so visit must not start another one.
    walk_.assign(1, root);
    while (!walk_.empty()) {
        SceneObject* o = walk_.back();
        walk_.pop_back();
        visit(o);
        for (Transform* child : o->transform_->children()) walk_.push_back(child->gameObject());
    }
}

void Scene::Awaken(SceneObject* root) {
    // Clear the dormant flag on the whole subtree first, so activation reaches every active child.
    ForSubtree(root, [](SceneObject* o) { o->dormant_ = false; });
    root->OnHierarchyActiveMaybeChanged(false);
}

// Takes a dormant, inactive subtree out of the scene without running OnDisable or OnDestroy. The
// root is handed over first, because Readmit treats the first object as the root.
void Scene::Withdraw(SceneObject* root, InstanceKeeper& keeper) {
    assert(root->dormant_ && !root->activeInHierarchy_);
    root->transform_->DetachFromParent();
    // destroyOrder_ serves as a stack: this call uses the part from begin on and cuts it off again
    // when done.
    const size_t begin = destroyOrder_.size();
    ForSubtree(root, [this](SceneObject* o) { destroyOrder_.push_back(o); });
    auto inInstance = [&](const SceneObject* o) {
        return std::find(destroyOrder_.begin() + static_cast<long>(begin), destroyOrder_.end(), o) !=
               destroyOrder_.end();
    };
    for (auto& p : objects_)
        if (p.get() == root) keeper.Keep(std::move(p));
    // Moving a pointer out leaves a null slot, so the root is skipped here; the empty slots are
    // erased at the end.
    for (auto& p : objects_)
        if (p && inInstance(p.get())) keeper.Keep(std::move(p));
    destroyOrder_.resize(begin);
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& p) { return !p; });
}

// Puts kept objects back as a dormant tree, with the flags of a fresh life. The first entry must
// be the root, and Awaken is still needed to activate the tree.
SceneObject* Scene::Readmit(std::vector<std::unique_ptr<SceneObject>>& objects, Transform* parent) {
    if (objects.empty()) return nullptr;
    SceneObject* root = objects.front().get();
    for (auto& object : objects) {
        SceneObject* o = object.get();
        o->Renew();
        o->destroyPending_ = false;
        o->reaped_ = false;
        o->dormant_ = true;
        for (auto& c : o->components_) {
            c->Renew();
            // The transform counts as awoken and started from the beginning, so no Start is queued
            // for it.
            bool isTransform = c.get() == o->transform_;
            c->awoken_ = isTransform;
            c->started_ = isTransform;
            c->enabledCalled_ = false;
            c->startQueued_ = false;
        }
        objects_.push_back(std::move(object));
    }
    objects.clear();
    Transform* t = root->transform_;
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
    } else {
        roots_.push_back(t);
    }
    // The parent was linked directly here, so the world transform has to be marked stale by hand.
    t->MarkWorldDirty();
    return root;
}

void Scene::Destroy(SceneObject* object, float delay) {
    // This also covers a descendant of an object already being destroyed, since the whole subtree
    // is marked.
    if (!object || object->destroyPending_) return;
    if (delay > 0) {
        // The deadline is in game time: a delay of 2 at time 10 is due in the first frame whose
        // time reaches 12. If the object is gone by then, its reference reads null and nothing
        // happens.
        delayedDestroy_.push_back({object, clock_.time + delay});
        return;
    }
    // The object and its subtree get no further steps from now on.
    ForSubtree(object, [this](SceneObject* o) {
        o->destroyPending_ = true;
        // Its sequences end now too: a delay must not fire for an object already on its way out.
        for (auto& c : o->components_) scheduler_.StopAllFor(c.get());
    });
    // Queuing the root is enough, as DestroyNow walks the subtree again.
    pendingDestroy_.push_back(object);
}

void Scene::Destroy(Component* component) {
    // The transform cannot be removed on its own; it goes with its object.
    if (!component || component == component->transform()) return;
    pendingComponentDestroy_.push_back(component);
}

void Scene::UnloadNonPersistent() {
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots)
        if (!root->gameObject()->persistent_) Destroy(root->gameObject());
    FlushDestroyed();
}

int Scene::maxFixedStepsPerFrame() const {
    // The extra step covers the remainder carried over from earlier frames. With a maximum delta
    // of 0.25 and a fixed step of 0.1 the cap is 3 + 1 = 4. The time scale is not part of it.
    return static_cast<int>(std::ceil(clock_.maximumDeltaTime / clock_.fixedDeltaTime)) + 1;
}

// A component that has not started is only queued; RunStartPass calls this again after Start to
// enter it in the lists.
void Scene::RegisterSteps(Component* c) {
    if (!c->started_) {
        if (!c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.push_back(c);
        }
        return;
    }
    for (int list = 0; list < 3; ++list) {
        // Bit and list index correspond: kUpdate is 2, which is 1 << 1, so it belongs to list 1. A
        // slot of 0 or more means the component is already in that list.
        if (!(c->steps_ & (1u << list)) || c->stepSlot_[list] >= 0) continue;
        c->stepSlot_[list] = static_cast<int>(steps_[list].size());
        steps_[list].push_back(c);
    }
}

void Scene::UnregisterSteps(Component* c) {
    for (int list = 0; list < 3; ++list) {
        int slot = c->stepSlot_[list];
        if (slot < 0) continue;
        // The slot is nulled rather than erased because RunSteps may be walking this list by
        // index; CompactSteps closes the gap later.
        steps_[list][static_cast<size_t>(slot)] = nullptr;
        c->stepSlot_[list] = -1;
        stepsDirty_[list] = true;
    }
}

void Scene::ForgetPendingStart(Component* c) {
    // The entry stays in pendingStart_ and is skipped there for lack of the flag. If the component
    // is queued again before the pass, the first of its two entries clears the flag and the second
    // is skipped.
    c->startQueued_ = false;
}

void Scene::RunStartPass() {
    // Components enabled during this pass start in the next one.
    starting_.swap(pendingStart_);
    for (const Ref<Component>& ref : starting_) {
        Component* c = ref.get();
        if (!c || !c->startQueued_) continue;
        c->startQueued_ = false;
        // A component disabled since it was queued is dropped unstarted, and has to be queued
        // again to get its Start.
        if (!c->enabledCalled_ || c->object_->destroyPending_) continue;
        // Set before the call, so that a RegisterSteps during Start enters the lists instead of
        // queuing another Start.
        c->started_ = true;
        c->Start();
        if (c->enabledCalled_) RegisterSteps(c);
    }
    starting_.clear();
}

void Scene::RunSteps(int list) {
    std::vector<Component*>& steps = steps_[list];
    // The count is taken up front, so components added during the pass first run in the next one;
    // the index stays valid even if the vector grows.
    size_t count = steps.size();
    for (size_t i = 0; i < count; ++i) {
        // The components ahead are spread over the heap: start loading them before their turn.
        if (i + 8 < count && steps[i + 8]) __builtin_prefetch(steps[i + 8]);
        // The nearer distance gives the component, requested four turns earlier, time to arrive,
        // as its object_ must be read here.
        if (i + 4 < count && steps[i + 4]) __builtin_prefetch(&steps[i + 4]->object_->destroyPending_);
        Component* c = steps[i];
        if (!c || c->object_->destroyPending_) continue;
        switch (list) {
            case 0:
                c->FixedUpdate();
                break;
            case 1:
                c->Update();
                break;
            default:
                c->LateUpdate();
                break;
        }
    }
    CompactSteps(list);
}

void Scene::CompactSteps(int list) {
    if (!stepsDirty_[list]) return;
    std::vector<Component*>& steps = steps_[list];
    size_t out = 0;
    // Order is kept, and each component learns its new slot: A, null, B becomes A in slot 0 and B
    // in slot 1.
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]) continue;
        steps[i]->stepSlot_[list] = static_cast<int>(out);
        steps[out++] = steps[i];
    }
    steps.resize(out);
    stepsDirty_[list] = false;
}

void Scene::RunFrame(double realDelta) {
    MakeCurrent();
    Clock& c = clock_;
    c.unscaledDeltaTime = static_cast<float>(realDelta);
    c.realtimeSinceStartup += realDelta;
    // The real delta is capped before it is scaled: 2 seconds with a maximum of 0.25 and a time
    // scale of 0.5 give 0.125, while unscaledDeltaTime stays 2.
    float dt = std::min(static_cast<float>(realDelta), c.maximumDeltaTime) * c.timeScale;
    c.deltaTime = dt;
    c.frameDeltaTime = dt;
    c.time += dt;
    ++c.frameCount;

    // Index loops over the systems: a step may create one (the first body made in a tween's callback).
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnFrameBegin();
    RunStartPass();

    int steps = 0;
    int cap = maxFixedStepsPerFrame();
    // Time that does not fill a step carries over: from fixedTime 0 to time 0.25 with a step of
    // 0.1, two steps run and 0.05 is left. The epsilon lets a step run that rounding has put just
    // past the current time.
    while (c.fixedTime + c.fixedDeltaTime <= c.time + kStepEpsilon) {
        if (steps++ >= cap) {
            c.fixedTime = c.time;  // too far behind: drop the backlog rather than spiral
            break;
        }
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        // During a fixed step deltaTime reads as the step length; the frame's own value is put
        // back after the loop.
        c.deltaTime = c.fixedDeltaTime;
        RunSteps(0);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnFixedStep(c.fixedDeltaTime);
        c.inFixedStep = false;
    }
    c.deltaTime = dt;

    RunSteps(1);
    // Sequences and animation run between Update and LateUpdate, so LateUpdate sees the results of
    // both.
    scheduler_.ResumeAfterUpdate();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i].system->OnAnimate(dt, static_cast<float>(realDelta));
    RunSteps(2);

    for (size_t i = 0; i < delayedDestroy_.size();) {
        if (c.time >= delayedDestroy_[i].at) {
            Destroy(delayedDestroy_[i].object.get());
            // The index stays put after an erase, because the next entry has moved into this
            // place.
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    FlushDestroyed();

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnRender();
    scheduler_.ResumeAtEndOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnEndOfFrame();
}

void Scene::FlushDestroyed() {
    // Destroy callbacks may destroy more; loop until nothing is left.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // The lists are taken out while they are worked through, and given back with their capacity
        // when nothing new came meanwhile.
        std::vector<Ref<Component>> components;
        components.swap(pendingComponentDestroy_);
        // A component queued twice is freed at its first turn, and its second reference then reads
        // null.
        for (auto& ref : components)
            if (Component* comp = ref.get()) DestroyComponentNow(comp);
        components.clear();
        if (pendingComponentDestroy_.empty()) pendingComponentDestroy_.swap(components);
        std::vector<Ref<SceneObject>> objects;
        objects.swap(pendingDestroy_);
        for (auto& ref : objects)
            if (SceneObject* o = ref.get()) DestroyNow(o);
        objects.clear();
        if (pendingDestroy_.empty()) pendingDestroy_.swap(objects);
    }
}

void Scene::DestroyComponentNow(Component* comp) {
    SceneObject* o = comp->object_;
    o->DisableComponent(comp);
    scheduler_.StopAllFor(comp);
    // OnDestroy is paired with Awake: a component that never awoke does not get it.
    if (comp->awoken_) comp->OnDestroy();
    UnregisterSteps(comp);
    ForgetPendingStart(comp);
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [comp](const auto& p) { return p.get() == comp; });
    // This frees the component, so it comes last; the step lists hold raw pointers and had to let
    // go of it before.
    if (it != list.end()) list.erase(it);
}

void Scene::DestroyNow(SceneObject* object) {
    if (object->activeInHierarchy_) object->Deactivate();
    // Children first, so a parent's OnDestroy sees its children already gone. The order is stacked on the
    // kept buffer: a callback may destroy more, and that destruction stacks its own above this one.
    const size_t begin = destroyOrder_.size();
    ForSubtree(object, [this](SceneObject* o) { destroyOrder_.push_back(o); });
    const size_t end = destroyOrder_.size();
    // The walk stored parents first, so reading it backwards gives children first: A with children
    // B and C is stored as A, C, B and handled as B, C, A. Indexing matters because a callback may
    // make the buffer grow.
    for (size_t i = end; i-- > begin;) {
        SceneObject* o = destroyOrder_[i];
        // This only marks the object; the sweep over objects_ at the end picks up the marked ones.
        o->reaped_ = true;
        for (auto& comp : o->components_) {
            scheduler_.StopAllFor(comp.get());
            if (comp->awoken_ && comp.get() != o->transform_) comp->OnDestroy();
            UnregisterSteps(comp.get());
            ForgetPendingStart(comp.get());
        }
    }
    destroyOrder_.resize(begin);
    // Detaching after the callbacks lets OnDestroy still reach the parent.
    object->transform_->DetachFromParent();
    for (size_t i = 0; i < 3; ++i) CompactSteps(static_cast<int>(i));
    if (InstanceKeeper* keeper = object->keeper_) {
        // Kept for another life instead of freed, root first: dead to references now, as a freed one
        // would be.
        auto keep = [&](std::unique_ptr<SceneObject>& p) {
            p->Expire();
            for (auto& c : p->components_) c->Expire();
            keeper->Keep(std::move(p));
        };
        // Two sweeps are needed because a child can stand before its root in objects_, if it was
        // created earlier and moved under it afterwards.
        for (auto& p : objects_)
            if (p.get() == object) keep(p);
        for (auto& p : objects_)
            if (p && p->reaped_) keep(p);
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& p) { return !p || p->reaped_; });
}

SceneObject* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (Transform* root : roots_) {
        // For "Level/Door/Knob" the roots are compared with "Level", and "Door/Knob" is then
        // looked up below a match. Roots may share a name, so one that lacks the rest of the path
        // does not end the search.
        if (root->gameObject()->name() != first) continue;
        if (slash == std::string::npos) return root->gameObject();
        if (Transform* t = root->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
