#include "game/Trap/SpwanBomb.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace game {

void SpwanBomb::Start() {
    // As many as are about at once, made now rather than during play.
    if (Bomb)
        bombs_.Prepare(*Bomb, static_cast<size_t>(std::ceil(BombLifetime / Interval)), scene(),
                       transformSpawn.get());
    SpawnBombWithDelay();
    // A repeating timer owned by the component, not a sequence: it keeps running while the dropper is
    // inactive and ends only with the component.
    repeat_ = engine::Tweens::Sequence()
                  .AppendInterval(Interval)
                  .AppendCallback([this] { SpawnBombWithDelay(); })
                  .SetLoops(-1)
                  .SetTarget(this);
}

void SpwanBomb::SpawnBombWithDelay() {
    if (transformSpawn) Spawnbomb(transformSpawn->position(), transformSpawn);
}

engine::SceneObject* SpwanBomb::Spawnbomb(engine::Vec3 position, engine::Transform* parent) {
    if (!Bomb) return nullptr;
    engine::SceneObject* bomb = bombs_.Spawn(*Bomb, parent);
    if (!bomb) return nullptr;
    bomb->transform()->SetPosition(position);
    bomb->scene().Destroy(bomb, BombLifetime);
    return bomb;
}

ENGINE_REGISTER_COMPONENT(SpwanBomb)

}  // namespace game
