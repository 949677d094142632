#pragma once
// Plays a named animation on a skeleton, looping, from designer-set events; an unknown name clears the
// track. Afterwards animationName is the name of what track 0 plays.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class SkeletonAnimUtil : public engine::Component {
  public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string animationName;

    void TrySetAnimation();

    template <class F>
    static void Describe(F& f) {
        f.Field("skeletonAnimation", &SkeletonAnimUtil::skeletonAnimation);
        f.Field("animationName", &SkeletonAnimUtil::animationName);
        f.Method("TrySetAnimation", &SkeletonAnimUtil::TrySetAnimation);
    }
};

}  // namespace game
