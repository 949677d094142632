#include "game/Trap/MoveTrap/OtoPos1.h"

#include "game/GameController/TaskUtil.h"
#include "game/Trap/MoveTrap/PoolingTrapOto.h"

namespace game {

void OtoPos1::Start() {
    PoollingOto();
}

void OtoPos1::Update() {
    TaskUtil::Delay(
        this, [this] { PoollingOto(); }, LaunchDelay);
}

void OtoPos1::PoollingOto() {
    PoolingTrapOto* pool = PoolingTrapOto::instance.get();
    if (!pool || !pos1) return;
    engine::SceneObject* car = pool->getPoolOb();
    if (!car) return;
    car->transform()->SetPosition(pos1->position());
    car->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(OtoPos1)

}  // namespace game
