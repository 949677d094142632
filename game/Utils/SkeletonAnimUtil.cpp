/*
 * Applies the chosen animation at the moment of the call; if the skeleton is unset or not ready,
 * nothing changes and nothing is retried.
 */
#include "game/Utils/SkeletonAnimUtil.h"

#include "engine/anim/TrackEntry.h"

namespace game {

void SkeletonAnimUtil::TrySetAnimation() {
    if (!skeletonAnimation || !skeletonAnimation->IsReady()) return;
    if (skeletonAnimation->FindAnimation(animationName))
        skeletonAnimation->SetAnimation(0, animationName, true);
    else
        skeletonAnimation->ClearTrack(0);
    // Reads the track back after the change; without an entry, animationName is kept.
    engine::TrackEntryPtr entry = skeletonAnimation->GetCurrent(0);
    if (entry && skeletonAnimation->CurrentAnimationName(0) != animationName)
        animationName = entry->animationName();
}

ENGINE_REGISTER_COMPONENT(SkeletonAnimUtil)

}  // namespace game
