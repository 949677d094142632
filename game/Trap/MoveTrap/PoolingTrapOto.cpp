#include "game/Trap/MoveTrap/PoolingTrapOto.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"

namespace game {

void PoolingTrapOto::Awake() {
    instance.Claim(this);
}

void PoolingTrapOto::Start() {
    if (!otoTemplate) return;
    for (int i = 0; i < amountToPool; ++i) {
        // At the top level, so moving or scaling the level never moves a car that is out.
        engine::SceneObject* car = engine::Templates::Instantiate(*otoTemplate);
        if (!car) return;
        car->SetActive(false);
        pools.emplace_back(car);
    }
}

engine::SceneObject* PoolingTrapOto::getPoolOb() const {
    for (const auto& car : pools)
        if (car && !car->activeInHierarchy()) return car.get();
    return nullptr;
}

void PoolingTrapOto::OnDestroy() {
    // The cars stand outside the level, so they would otherwise outlive it and drive on into the next one.
    for (const auto& car : pools)
        if (car) scene().Destroy(car.get());
}

ENGINE_REGISTER_COMPONENT(PoolingTrapOto)

}  // namespace game
