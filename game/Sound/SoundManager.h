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

    std::vector<engine::AudioClipPtr> listMusicGameplay;
    engine::Ref<engine::AudioSource> backgroundSound;  // the music player
    float volSound = 1;
    bool soundEnable = true;
    bool musicEnable = true;
    engine::SequenceHandle coFadeBackgroundSound;

    // Changes the music to a random track of the list: at once when nothing played yet, else through a
    // 2 s fade (out, switch, in). Nothing happens with music off or an empty list.
    void PlayBackgroundSound(const std::vector<engine::AudioClipPtr>& list);
    // The dip of a won level: down to silence over 2 s, back up over 1 s from 4 s after the call.
    void PauseMusicSound();
    // Plays `clip` once on the effect player while sound is on.
    void PlayAudioClip(const engine::AudioClipPtr& clip);

    void Awake() override;
    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("listMusicGameplay", &SoundManager::listMusicGameplay);
        f.Field("backgroundSound", &SoundManager::backgroundSound);
    }

  private:
    engine::Sequence FadeBackgroundSound(float duration, std::function<void()> atSilence);
    static engine::AudioClipPtr RandomClip(const std::vector<engine::AudioClipPtr>& list);
};

}  // namespace game
