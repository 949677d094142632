/*
 * Hands the listed layer pairs to the scene's PhysicsWorld on Awake; nothing here turns them back
 * on when the component goes away.
 */
#include "engine/physics/LayerCollisionSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

void LayerCollisionSettings::Awake() {
    PhysicsWorld& world = scene().System<PhysicsWorld>();
    for (const LayerPair& pair : ignore) {
        // A pair out of range is logged and skipped; the others still apply.
        if (pair.a < 0 || pair.a > 31 || pair.b < 0 || pair.b > 31) {
            Log::Error("LayerCollisionSettings on '" + name() + "': expected layers 0-31, found " +
                       std::to_string(pair.a) + " and " + std::to_string(pair.b));
            continue;
        }
        world.IgnoreLayerCollision(pair.a, pair.b);
    }
}

ENGINE_REGISTER_COMPONENT(LayerCollisionSettings)

}  // namespace engine
