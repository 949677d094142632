#pragma once
// The one music and sound player. For now it holds the two switches, the gameplay music list with its
// cross-fade, and the music dip of a won level; the effect players and the other lists join it later.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"

namespace game {

class SoundManager : public engine::Component {
  public:
    static inline engine::Ref<SoundManager> instance;

    std::vector<engine::AudioClipPtr> listMusicMainMenu;
    std::vector<engine::AudioClipPtr> listMusicGameplay;
    std::vector<engine::AudioClipPtr> listDialogWin;
    engine::Ref<engine::AudioSource> audioSource;      // the effect player
    engine::Ref<engine::AudioSource> backgroundSound;  // the music player
    engine::AudioClipPtr playButton, settingButton, shopButton, Buycoins;
    float volSound = 1;
    bool soundEnable = true;
    bool musicEnable = true;
    engine::SequenceHandle coFadeBackgroundSound;

    // Changes the music to a random track of the list: at once when nothing played yet, else through a
    // 2 s fade (out, switch, in). Nothing happens with music off or an empty list.
    void PlayBackgroundSound(const std::vector<engine::AudioClipPtr>& list);
    void PlayAudioClip(const engine::AudioClipPtr& clip);
    void PlayWin();
    void StopMusicSound();
    void UpdateMusicBG();
    bool SoundEnable() const { return soundEnable; }
    void SetSoundEnable(bool value);
    bool MusicEnable() const { return musicEnable; }
    void SetMusicEnable(bool value);
    // The dip of a won level: down to silence over 2 s, back up over 1 s from 4 s after the call.
    void PauseMusicSound();

    void Awake() override;
    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("listMusicMainMenu", &SoundManager::listMusicMainMenu);
        f.Field("listMusicGameplay", &SoundManager::listMusicGameplay);
        f.Field("listDialogWin", &SoundManager::listDialogWin);
        f.Field("audioSource", &SoundManager::audioSource);
        f.Field("backgroundSound", &SoundManager::backgroundSound);
        f.Field("playButton", &SoundManager::playButton);
        f.Field("settingButton", &SoundManager::settingButton);
        f.Field("shopButton", &SoundManager::shopButton);
        f.Field("Buycoins", &SoundManager::Buycoins);
    }

  private:
    engine::Sequence FadeBackgroundSound(float duration, std::function<void()> atSilence);
    static engine::AudioClipPtr RandomClip(const std::vector<engine::AudioClipPtr>& list);
};

}  // namespace game
