#pragma once
// A bow that fires on a fixed rhythm: each cycle hides the nocked arrow (`Cung`), plays the shot once and
// shows the arrow again when the shot ends; a new cycle starts every `duration` seconds of game time.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClipField.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"

namespace game {

class TrapCung : public engine::Component {
  public:
    engine::Ref<engine::SkeletonAnimation> anim;
    std::string amin;  // the shot
    engine::Ref<engine::SceneObject> Cung;
    float duration = 2;
    engine::AudioClipPtr audioClip;

    // Completion of an animation of `anim`: the end of the shot shows `Cung`. Listens once.
    void CompleteFireOn(engine::TrackEntry& entry);

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("anim", &TrapCung::anim);
        f.Field("amin", &TrapCung::amin);
        f.Field("Cung", &TrapCung::Cung);
        f.Field("duration", &TrapCung::duration);
        f.Field("audioClip", &TrapCung::audioClip);
    }

  private:
    engine::Sequence FireCycle();
    void Listen();
    void StopListening();

    engine::Connection complete_;
    bool listening_ = false;
};

}  // namespace game
