#pragma once
// Instances of one template used over and over (say, what a dropper drops every few seconds) without
// making and freeing them each time. Destroying a spawned instance (Scene::Destroy, with or without a
// delay) runs the same callbacks at the same moment as for any object, and references to it read null
// from then on, but its memory comes back here. Spawn wakes a kept instance as a new one: appended under
// its parent, placed, switched on and tagged as the template builds it, and through Awake, OnEnable and
// Start again (new physics bodies, new collider ids). What a component must start over in a new life it
// does in Awake; fields set during a life stay set. An instance that does not come back whole (a part
// destroyed or moved away meanwhile) is freed instead.
//
//   InstancePool pool_;                          // a member of the component that spawns
//   pool_.Prepare(*Bomb, 2, scene(), parent);    // optional: made ahead, before play needs them
//   SceneObject* bomb = pool_.Spawn(*Bomb, parent);
//   bomb->scene().Destroy(bomb, 3);              // back into the pool in 3 s
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class InstancePool final : public InstanceKeeper {
  public:
    InstancePool() = default;
    ~InstancePool();
    InstancePool(const InstancePool&) = delete;
    InstancePool& operator=(const InstancePool&) = delete;

    // An instance of t under parent (a root without one): a kept one when there is one. Instances of
    // another template than the first one spawned, and templates of several roots, are not kept.
    SceneObject* Spawn(const Template& t, Transform* parent = nullptr);
    // Makes instances of t ahead, dormant and out of the scene, until `count` are waiting, with room for
    // them in the scene and under `parent`, if given: their first Spawn (under that parent) then allocates
    // nothing either.
    void Prepare(const Template& t, size_t count, Scene& scene, Transform* parent = nullptr);
    // Instances back and waiting for their next life.
    size_t kept() const { return waiting_; }

    void Keep(std::unique_ptr<SceneObject> object) override;

  private:
    // An object as the template built it.
    struct Built {
        SceneObject* object;
        SceneObject* parent;
        bool active;
        std::string tag;
        int layer;
        Vec3 position;
        float rotation;
        bool mirrored;
        Vec3 scale;
        std::vector<bool> enabled;  // per component
    };
    struct Instance {
        Ref<SceneObject> live;                           // while in the scene
        std::vector<Built> built;                        // depth-first from the root
        std::vector<std::unique_ptr<SceneObject>> back;  // its objects, once destroyed
        bool waiting = false;
    };
    static void Record(SceneObject* object, SceneObject* parent, std::vector<Built>& built);
    static bool Whole(const Instance& instance);
    static void Restore(const std::vector<Built>& built);
    SceneObject* Revive(Instance& instance, Scene& scene, Transform* parent);
    Instance& FreeSlot();

    const Template* template_ = nullptr;
    std::vector<Instance> instances_;
    Instance* arriving_ = nullptr;  // the instance whose objects Keep receives
    size_t waiting_ = 0;
};

}  // namespace engine
