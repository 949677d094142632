#pragma once
// The one music and sound player. For now it holds the two switches, the gameplay music list with its
// cross-fade, the music dip of a won level, and the one-shot effects of dragging and of the ragdoll's
// hits; the other players and lists join it later.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"

namespace game {

class SoundManager : public engine::Component {
  public:
    static inline engine::Ref<SoundManager> instance;

    std::vector<engine::AudioClipPtr> listMusicGameplay;
    std::vector<engine::AudioClipPtr> listMusicBodyHit;
    std::vector<engine::AudioClipPtr> listMusicDau;  // pain cries
    engine::Ref<engine::AudioSource> audioSource;      // the effect player (one-shots)
    engine::Ref<engine::AudioSource> backgroundSound;  // the music player
    engine::AudioClipPtr Drag;                         // a drag starts
    float volSound = 1;
    bool soundEnable = true;
    bool musicEnable = true;
    engine::SequenceHandle coFadeBackgroundSound;

    // Changes the music to a random track of the list: at once when nothing played yet, else through a
    // 2 s fade (out, switch, in). Nothing happens with music off or an empty list.
    void PlayBackgroundSound(const std::vector<engine::AudioClipPtr>& list);
    // The dip of a won level: down to silence over 2 s, back up over 1 s from 4 s after the call.
    void PauseMusicSound();

    // With sound on, `clip` once on the effect player at volSound; overlapping one-shots mix.
    void PlayAudioClip(const engine::AudioClipPtr& clip);
    // With sound on, one clip of a non-empty list, drawn uniformly.
    void PlayRandomAudioClip(const std::vector<engine::AudioClipPtr>& list);
    void BodyHit();
    void Dau();

    void Awake() override;
    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("listMusicGameplay", &SoundManager::listMusicGameplay);
        f.Field("listMusicBodyHit", &SoundManager::listMusicBodyHit);
        f.Field("listMusicDau", &SoundManager::listMusicDau);
        f.Field("audioSource", &SoundManager::audioSource);
        f.Field("backgroundSound", &SoundManager::backgroundSound);
        f.Field("Drag", &SoundManager::Drag);
    }

  private:
    engine::Sequence FadeBackgroundSound(float duration, std::function<void()> atSilence);
    static engine::AudioClipPtr RandomClip(const std::vector<engine::AudioClipPtr>& list);
};

}  // namespace game
