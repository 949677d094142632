/*
 * Filters collisions by tag and changes the body on its own object, keeping no state.
 */
#include "game/Trap/TrapKinematic.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/Player/Tags.h"

namespace game {

void TrapKinematic::OnCollisionEnter(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.gameObject();
    if (!other) return;
    if (!other->CompareTag(Tags::Player) && !other->CompareTag(Tags::Die)) return;
    auto* body = gameObject()->GetComponent<engine::RigidBody2D>();
    // A body that is already dynamic fails this test, so later contacts change nothing.
    if (body && body->bodyType() == engine::BodyType::Kinematic) body->SetBodyType(engine::BodyType::Dynamic);
}

ENGINE_REGISTER_COMPONENT(TrapKinematic)

}  // namespace game
