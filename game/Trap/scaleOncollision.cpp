/*
 * Lists the transforms that enter a trigger and shrinks the listed ones frame by frame.
 */
#include "game/Trap/scaleOncollision.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace game {

void scaleOncollision::OnTriggerEnter(engine::Collider2D* other) {
    engine::Transform* entering = other->transform();
    // Listed twice, an object would shrink twice per frame, so one that comes back in is not added
    // again.
    for (const auto& listed : collidingObjects)
        if (listed.get() == entering) return;
    collidingObjects.emplace_back(entering);
}

void scaleOncollision::Update() {
    const float shrink = scaleReductionRate * engine::Time::deltaTime();
    // By index: switching an object off sends physics exits, whose handlers may list more objects.
    for (size_t i = 0; i < collidingObjects.size(); ++i) {
        engine::Transform* t = collidingObjects[i].get();
        if (!t) continue;
        engine::Vec3 s = t->localScale();
        // At rate 0.1 a 0.5 s frame takes 0.05 off, so 1 becomes 0.95; the clamp stops an axis
        // from going negative.
        s = {std::max(s.x - shrink, 0.f), std::max(s.y - shrink, 0.f), std::max(s.z - shrink, 0.f)};
        t->SetLocalScale(s);
        if (s.x <= 0 || s.y <= 0 || s.z <= 0) t->gameObject()->SetActive(false);
    }
}

ENGINE_REGISTER_COMPONENT(scaleOncollision)

}  // namespace game
