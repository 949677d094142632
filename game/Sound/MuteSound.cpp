/*
 * Copies the sound switch into every source's mute flag, writing false too, so enabling the object
 * with sound on unmutes it.
 */
#include "game/Sound/MuteSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/Sound/SoundManager.h"

namespace game {

void MuteSound::OnEnable() {
    const bool mute = !SoundManager::SoundIsOn();
    for (engine::AudioSource* source : gameObject()->GetComponents<engine::AudioSource>())
        source->SetMute(mute);
}

ENGINE_REGISTER_COMPONENT(MuteSound)

}  // namespace game
