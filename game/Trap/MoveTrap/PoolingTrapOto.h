#pragma once
// The pool of cars a level launches (see OtoPos1): `amountToPool` copies of `otoTemplate`, made inactive
// at the top level of the scene on the pool's first frame. The pool of the live level is the instance
// (a replayed level's pool takes over from the one being destroyed); its cars go with it.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AssetRef.h"
#include "engine/resources/Template.h"
#include "game/Singleton/LevelSingleton.h"

namespace game {

class PoolingTrapOto : public engine::Component {
  public:
    static inline LevelSingleton<PoolingTrapOto> instance;

    std::vector<engine::Ref<engine::SceneObject>> pools;
    int amountToPool = 10;
    engine::AssetRef<const engine::Template> otoTemplate;  // e.g. "Prefabs/Traps/Car"

    // The first car, in pool order, that is not active in the scene; null when every car is out.
    engine::SceneObject* getPoolOb() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("pools", &PoolingTrapOto::pools);
        f.Field("amountToPool", &PoolingTrapOto::amountToPool);
        f.Field("otoTemplate", &PoolingTrapOto::otoTemplate);
    }
};

}  // namespace game
