/*
 * Applies a radial push and pull to the bodies around the object when the player enters. The
 * `bomb` flag guards only the trigger; calling Implode directly neither checks nor clears it.
 */
#include "game/Trap/AddForceBomb.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/Player/Tags.h"

namespace game {

void AddForceBomb::OnTriggerEnter(engine::Collider2D* other) {
    if (!bomb || !other->CompareTag(Tags::Player)) return;
    Implode();
    bomb = false;
}

void AddForceBomb::Implode() {
    const engine::Vec2 center = transform()->position().xy();
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(center, implosionRadius)) {
        // Pushed once per collider, so a body with several colliders in range is pushed several times.
        auto* body = collider->gameObject()->GetComponent<engine::RigidBody2D>();
        if (!body) continue;
        engine::Vec2 toCenter = center - body->position();
        float distance = toCenter.Length();
        // A body at the very centre has no direction to be pushed in, and dividing by its distance
        // would break down.
        if (distance <= 0.00001f) continue;
        engine::Vec2 direction = toCenter / distance;
        // With force 10, radius 5 and distance 2 this is 5 * 0.6 = 3: an outward impulse of 3 and,
        // at the default modifier, an inward force of 450.
        float magnitude = (implosionForce / distance) * (1 - distance / implosionRadius);
        body->AddForce(-direction * magnitude, engine::ForceMode2D::Impulse);
        body->AddForce(direction * magnitude * upwardsModifier, engine::ForceMode2D::Force);
    }
}

ENGINE_REGISTER_COMPONENT(AddForceBomb)

}  // namespace game
