#pragma once
// The win and fail jingles of one level, played from the level's own events (bound by name). Each acts
// only while sound is on and audioSource is set.
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class LevelSound : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr sfxWin, sfxWin2, sfxFail, sfxFail2, sfxFail3;
    engine::Ref<engine::AudioSource> audioSource2;  // added when created, when sfxWin2 is set
    bool CheckSound3 = false;

    // sfxWin2 0.3 s late on its own source when set (and then sfxWin is not played), else sfxWin at once.
    void PlayWinSound();
    void PlayFailSound();
    // sfxFail3 when CheckSound3, else sfxFail2.
    void PlayFailSound2();

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("audioSource", &LevelSound::audioSource);
        f.Field("sfxWin", &LevelSound::sfxWin);
        f.Field("sfxWin2", &LevelSound::sfxWin2);
        f.Field("sfxFail", &LevelSound::sfxFail);
        f.Field("sfxFail2", &LevelSound::sfxFail2);
        f.Field("sfxFail3", &LevelSound::sfxFail3);
        f.Field("CheckSound3", &LevelSound::CheckSound3);
        f.Method("PlayWinSound", &LevelSound::PlayWinSound);
        f.Method("PlayFailSound", &LevelSound::PlayFailSound);
        f.Method("PlayFailSound2", &LevelSound::PlayFailSound2);
    }

  private:
    bool CanPlay() const;
};

}  // namespace game
