/*
 * Plays a sound when tagged objects touch this one, with one flag for each kind of contact. The
 * trigger and collision handlers share playAudio, so whichever sees the player first uses it up
 * for both.
 */
#include "game/Sound/audioPlay.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "game/Sound/SoundManager.h"

namespace game {

void audioPlay::Play() {
    if (audioSource) audioSource->Play();
}

void audioPlay::OnTriggerEnter(engine::Collider2D* other) {
    // Leaving before the flags are touched means a contact made while sound is off does not use up
    // the sound.
    if (!SoundManager::SoundIsOn() || other == nullptr) return;
    if (playAudio && other->CompareTag("Player")) {
        Play();
        playAudio = false;
    } else if (playAudioSound && other->CompareTag("Audio")) {
        Play();
        playAudioSound = false;
    }
}

void audioPlay::OnCollisionEnter(const engine::Collision2D& collision) {
    if (!SoundManager::SoundIsOn() || !playAudio) return;
    engine::SceneObject* other = collision.gameObject();
    if (other != nullptr && other->CompareTag("Player")) {
        Play();
        playAudio = false;
    }
}

ENGINE_REGISTER_COMPONENT(audioPlay)

}  // namespace game
