#pragma once
// A bomb dropper: from its first frame on it drops a copy of the `Bomb` template at `transformSpawn` at
// once and then every 2 s of game time for as long as it lives; each bomb is removed 3 s after it
// appears, so at most two are about at any time. The bombs come from a pool that makes those two on the
// first frame: a removed one comes back as the next new one, so a drop builds nothing.
#include <memory>

#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AssetRef.h"
#include "engine/resources/InstancePool.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"

namespace game {

class SpwanBomb : public engine::Component {
  public:
    static constexpr float Interval = 2;
    static constexpr float BombLifetime = 3;

    engine::Ref<engine::Transform> transformSpawn;
    engine::AssetRef<const engine::Template> Bomb;  // e.g. "Prefabs/Traps/FallingBomb"

    void SpawnBombWithDelay();
    // A bomb under `parent` at the world position `position`, gone BombLifetime seconds later.
    engine::SceneObject* Spawnbomb(engine::Vec3 position, engine::Transform* parent);

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("transformSpawn", &SpwanBomb::transformSpawn);
        f.Field("Bomb", &SpwanBomb::Bomb);
        f.Method("SpawnBombWithDelay", &SpwanBomb::SpawnBombWithDelay);
    }

  private:
    engine::Tween repeat_;
    engine::InstancePool bombs_;
};

}  // namespace game
