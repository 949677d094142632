#pragma once
// The one scene: its objects, clock, sequences and systems, and the frame loop.
//
// Frame order (tested in SceneLifecycleTest):
//   1. clock: dt = min(real dt, maximumDeltaTime) * timeScale
//   2. systems: OnFrameBegin (input)
//   3. start pass: Start for components enabled since the last pass
//   4. physics steps while fixedTime + fixedDeltaTime <= time: FixedUpdate, then systems OnFixedStep
//      (the physics step and its contact / trigger / joint-break notifications)
//   5. Update
//   6. sequences (waits on time, next frame, conditions), then systems OnAnimate (tweens)
//   7. LateUpdate (cameras)
//   8. destruction of objects destroyed this frame (OnDisable, OnDestroy)
//   9. systems OnRender
//  10. end-of-frame sequences, then systems OnEndOfFrame (capture, preference store flush)
#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/sequence/Scheduler.h"

namespace engine {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene game code talks to (the last one created that is still alive).
    static Scene& Current();
    static bool HasCurrent();
    void MakeCurrent();

    // A new root object (under parent when given). dormant: no callbacks until Awaken (template loading).
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr, bool dormant = false);
    // Wakes a dormant subtree: Awake / OnEnable in hierarchy order for the active parts.
    void Awaken(SceneObject* root);
    // Takes back the objects a keeper received (root first), moving them out of `objects`, as a dormant
    // instance appended under parent (a root without one). Each object and component starts a new life:
    // once woken, Awake, OnEnable and Start run again; references to the old ones stay null.
    SceneObject* Readmit(std::vector<std::unique_ptr<SceneObject>>& objects, Transform* parent);
    // Hands a dormant instance that never woke to a keeper (root first, then in the order made), with no
    // callbacks: made ahead of its first use.
    void Withdraw(SceneObject* root, InstanceKeeper& keeper);
    // Room for `count` more objects than the scene holds now, for instances kept out of it that will come
    // back in play.
    void MakeRoomFor(size_t count) { objects_.reserve(objects_.size() + count); }

    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component);
    // Destroys every object not kept with DontDestroyOnLoad, at once (a scene change).
    void UnloadNonPersistent();

    // Runs one frame of `realDelta` seconds of real time.
    void RunFrame(double realDelta);

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    int maxFixedStepsPerFrame() const;

    const std::vector<Transform*>& Roots() const { return roots_; }
    std::vector<Transform*>& MutableRoots() { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // "A/B/C" from the roots.
    SceneObject* Find(const std::string& path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* root : roots_)
            if (T* t = root->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* root : roots_) {
            auto found = root->gameObject()->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }

    template <class T>
    T& System() {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        AddSystem(std::type_index(typeid(T)), std::move(system));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
        return nullptr;
    }

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<SceneSystem> system;
    };
    void AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system);
    void AddRoot(Transform* t) { roots_.push_back(t); }
    void RemoveRoot(Transform* t) { std::erase(roots_, t); }

    void RegisterSteps(Component* c);
    void UnregisterSteps(Component* c);
    void RunStartPass();
    void RunSteps(int list);
    void CompactSteps(int list);
    void FlushDestroyed();
    void DestroyNow(SceneObject* object);
    // Visits root and everything below it, parents before their children, on the kept walk buffer.
    template <class Visit>
    void ForSubtree(SceneObject* root, Visit visit);
    void DestroyComponentNow(Component* component);
    void ForgetPendingStart(Component* c);

    Clock clock_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<SystemSlot> systems_;
    std::vector<Component*> steps_[3];
    bool stepsDirty_[3] = {false, false, false};
    std::vector<Ref<Component>> pendingStart_;  // weak: a component destroyed before its start drops out
    std::vector<Ref<Component>> starting_;      // the start pass under way; both keep their capacity
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroy_;
    // Walks of a subtree (destruction, waking) on buffers that keep their capacity; destruction order
    // is stacked, as callbacks may destroy more meanwhile.
    std::vector<SceneObject*> walk_;
    std::vector<SceneObject*> destroyOrder_;
    Scene* previousCurrent_ = nullptr;
};

}  // namespace engine
