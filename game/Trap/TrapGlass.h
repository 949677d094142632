#pragma once
// A glass pane broken by another hazard (never by the ragdoll itself): every hit hides the pane and
// shows its shards; the first hit also plays the crash sound and the break animation.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class TrapGlass : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> Show;
    std::vector<engine::Ref<engine::SceneObject>> Hide;
    engine::Ref<engine::SkeletonAnimation> amin;
    std::string animOld;  // looped until the first hit
    std::string animNew;  // played once on the first hit
    engine::Ref<engine::AudioSource> audioSource;
    bool boom = true;  // the sound and the animation are still to come

    void Start() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("Show", &TrapGlass::Show);
        f.Field("Hide", &TrapGlass::Hide);
        f.Field("amin", &TrapGlass::amin);
        f.Field("animOld", &TrapGlass::animOld);
        f.Field("animNew", &TrapGlass::animNew);
        f.Field("audioSource", &TrapGlass::audioSource);
        f.Field("boom", &TrapGlass::boom);
    }
};

}  // namespace game
