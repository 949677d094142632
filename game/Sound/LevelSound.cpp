/*
 * Plays a level's win and fail jingles as one-shots, each request first passing CanPlay. Awake
 * prepares a second source for the alternative win clip, so sfxWin2 has to be set before then.
 */
#include "game/Sound/LevelSound.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/TaskUtil.h"
#include "game/Sound/SoundManager.h"

namespace game {

void LevelSound::Awake() {
    if (sfxWin2) audioSource2 = gameObject()->AddComponent<engine::AudioSource>();
}

bool LevelSound::CanPlay() const {
    return SoundManager::SoundIsOn() && audioSource;
}

void LevelSound::PlayWinSound() {
    if (!CanPlay()) return;
    if (!sfxWin2) {
        audioSource->PlayOneShot(sfxWin);
        return;
    }
    // Sound is checked when the win is reported, not again after the delay; only the second source
    // is tested once more.
    TaskUtil::Delay(
        this,
        [this] {
            if (audioSource2) audioSource2->PlayOneShot(sfxWin2);
        },
        0.3f);
}

void LevelSound::PlayFailSound() {
    if (CanPlay()) audioSource->PlayOneShot(sfxFail);
}

void LevelSound::PlayFailSound2() {
    if (CanPlay()) audioSource->PlayOneShot(CheckSound3 ? sfxFail3 : sfxFail2);
}

ENGINE_REGISTER_COMPONENT(LevelSound)

}  // namespace game
