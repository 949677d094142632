#pragma once
// The one live instance of a component that each level brings its own copy of (a level's car pool):
//
//   static inline LevelSingleton<PoolingTrapOto> instance;
//   void PoolingTrapOto::Awake() { instance.Claim(this); }
//   if (PoolingTrapOto* pool = PoolingTrapOto::instance.get()) ...
//
// A level replayed or replaced in one frame is built while the old level still stands, its destruction
// deferred to the end of the frame. A copy whose object is on its way out therefore counts as none: the
// new level's copy takes over at once, and no caller reaches the dying one.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

template <class T>
class LevelSingleton {
  public:
    T* get() const {
        T* current = instance_.get();
        return current && !current->gameObject()->destroyPending() ? current : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Registers `candidate` unless another live instance holds the place; true when it is the instance.
    bool Claim(T* candidate) {
        if (T* current = get(); current && current != candidate) return false;
        instance_ = candidate;
        return true;
    }

  private:
    engine::Ref<T> instance_;
};

}  // namespace game
