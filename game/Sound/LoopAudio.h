#pragma once
// A sound repeated forever with a pause: play, wait the clip's length, wait `interval`. The loop starts
// when the object first becomes active and only if sound is on then; switched on later, it stays silent.
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"

namespace game {

class LoopAudio : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> audioSource;  // the object's own source when unset
    float interval = 2;                            // seconds of silence between two plays

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("audioSource", &LoopAudio::audioSource);
        f.Field("interval", &LoopAudio::interval);
    }

  private:
    engine::Sequence Loop();
};

}  // namespace game
