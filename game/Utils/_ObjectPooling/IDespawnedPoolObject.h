#pragma once
// Implemented by a component of a pooled object that must tidy up when it goes back into the pool.

namespace game {

class IDespawnedPoolObject {
  public:
    virtual ~IDespawnedPoolObject() = default;
    virtual void ReturnedToPool() = 0;
};

}  // namespace game
