#pragma once
// A sound set off once by the ragdoll (a "Player" body entering the trigger or touching the object) and
// once by an object tagged "Audio" entering the trigger. Silent while sound is off.
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class audioPlay : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> audioSource;
    bool playAudio = true;       // the ragdoll has not set it off yet
    bool playAudioSound = true;  // an "Audio" object has not set it off yet

    void OnTriggerEnter(engine::Collider2D* other) override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("audioSource", &audioPlay::audioSource);
        f.Field("playAudio", &audioPlay::playAudio);
        f.Field("playAudioSound", &audioPlay::playAudioSound);
    }

  private:
    void Play();
};

}  // namespace game
