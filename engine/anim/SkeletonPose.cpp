/*
 * Blends one skeleton pose into another in place, bone by bone and slot by slot; both must have
 * the same layout.
 */
#include "engine/anim/SkeletonPose.h"

#include <cassert>

#include "engine/core/Mathf.h"

namespace engine {

void SkeletonPose::BlendToward(const SkeletonPose& to, float alpha) {
    assert(bones.size() == to.bones.size() && slotColors.size() == to.slotColors.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        BonePose& b = bones[i];
        const BonePose& t = to.bones[i];
        b.position = Vec2::Lerp(b.position, t.position, alpha);
        // From 350 to 10 degrees at alpha 0.5 this gives 360: the result is not wrapped.
        b.rotation += Mathf::DeltaAngle(b.rotation, t.rotation) * alpha;
        b.scale = Vec2::Lerp(b.scale, t.scale, alpha);
    }
    for (size_t i = 0; i < slotColors.size(); ++i)
        slotColors[i] = Color::Lerp(slotColors[i], to.slotColors[i], alpha);
}

}  // namespace engine
