#pragma once
// A bomb set off by the ragdoll: every touch shows the prepared blast objects and hides the bomb; the
// first touch also plays the bang (the audio source on the bomb's own object) and the blast animation.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class TrapBoom : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> BoomFxShow;
    engine::Ref<engine::SceneObject> BoomFxHide;
    bool boom = true;  // the bang and the animation are still to come
    engine::Ref<engine::SkeletonAnimation> amin;
    std::string animOld;                        // looped until the bang
    std::string animNew;                        // played once with the bang
    engine::Ref<engine::AudioSource> boomclip;  // the bomb's own audio source, found when it starts

    void Start() override;
    void OnTriggerEnter(engine::Collider2D* other) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("BoomFxShow", &TrapBoom::BoomFxShow);
        f.Field("BoomFxHide", &TrapBoom::BoomFxHide);
        f.Field("boom", &TrapBoom::boom);
        f.Field("amin", &TrapBoom::amin);
        f.Field("animOld", &TrapBoom::animOld);
        f.Field("animNew", &TrapBoom::animNew);
        f.Field("boomclip", &TrapBoom::boomclip);
    }
};

}  // namespace game
