/*
 * Finds a source once at Start, then hands over to a coroutine that repeats its clip. The sound
 * switch is not read again after that.
 */
#include "game/Sound/LoopAudio.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Sound/SoundManager.h"

namespace game {

void LoopAudio::Start() {
    if (!SoundManager::SoundIsOn()) return;
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!audioSource) {
        engine::Log::Warning("LoopAudio on " + name() +
                             ": expected an AudioSource on the object or in audioSource");
        return;
    }
    StartSequence(Loop());
}

engine::Sequence LoopAudio::Loop() {
    // Tested again before each round, so the loop ends once the source is gone. A 3 s clip with
    // interval 2 starts every 5 s.
    while (audioSource) {
        audioSource->Play();
        co_await engine::WaitSeconds{audioSource->clipLength()};
        co_await engine::WaitSeconds{interval};
    }
}

ENGINE_REGISTER_COMPONENT(LoopAudio)

}  // namespace game
