/*
 * Runs a callback once after a wait on the current scene's scheduler; the handle Delay returns
 * lets Kill stop it.
 */
#include "game/Utils/Utility.h"

#include "engine/scene/Scene.h"

namespace game {
namespace {

// Takes the callback by value so that the coroutine owns it throughout the wait.
engine::Sequence DelayedCall(std::function<void()> onComplete, float seconds) {
    co_await engine::WaitSeconds{seconds};
    onComplete();
}

}  // namespace

engine::SequenceHandle Utility::Delay(std::function<void()> onComplete, float seconds) {
    return engine::Scene::Current().scheduler().Start({}, DelayedCall(std::move(onComplete), seconds));
}

void Utility::Kill(engine::SequenceHandle delay) {
    engine::Scene::Current().scheduler().Stop(delay);
}

}  // namespace game
