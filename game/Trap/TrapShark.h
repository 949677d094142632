#pragma once
// A shark that bites each time it is shown: the bite plays once, then the shark swims in a loop until it
// is hidden and shown again.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClipField.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class TrapShark : public engine::Component {
  public:
    engine::Ref<engine::SkeletonAnimation> anim;
    std::string aminOff;  // looped after the bite
    std::string aminOn;   // the bite, played once
    engine::AudioClipPtr audioClip;

    // Completion of an animation of `anim`: the end of the bite starts the swim. Listens once.
    void CompleteFireOn(engine::TrackEntry& entry);

    void OnEnable() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("anim", &TrapShark::anim);
        f.Field("aminOff", &TrapShark::aminOff);
        f.Field("aminOn", &TrapShark::aminOn);
        f.Field("audioClip", &TrapShark::audioClip);
    }

  private:
    void Listen();
    void StopListening();

    engine::Connection complete_;
};

}  // namespace game
