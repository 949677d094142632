/*
 * Loops a hand between two points from a wrapping timer, doing nothing while a point is missing or
 * the cycle length is not positive.
 */
#include "game/Level/HandTutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

void HandTutorial::Start() {
    if (speed <= 0)
        engine::Log::Warning("HandTutorial on " + name() + ": speed is " + std::to_string(speed) +
                             ", expected a cycle of at least 1 second; the hand stays put");
}

void HandTutorial::Update() {
    if (speed <= 0 || !PointA || !PointB || !PointHand) return;
    // The remainder carries over, so the rhythm does not drift: with speed 3, 2.9 + 0.2 continues
    // at 0.1. A speed of zero would yield NaN here, hence the guard above.
    interpolateAmount = std::fmod(interpolateAmount + engine::Time::deltaTime(), static_cast<float>(speed));
    float t = std::clamp(interpolateAmount, 0.f, 1.f);
    engine::Vec3 a = PointA->position();
    PointHand->SetPosition(a + (PointB->position() - a) * t);
}

ENGINE_REGISTER_COMPONENT(HandTutorial)

}  // namespace game
