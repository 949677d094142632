#pragma once
// One attachment to draw, resolved for this frame: its shape, where it goes and its colours with the
// slot colour applied. A skeleton hands these out in draw order, back to front.
#include "engine/anim/AttachmentData.h"
#include "engine/scene/Affine2.h"

namespace engine {

struct SkeletonDrawItem {
    int slot = -1;
    const AttachmentData* attachment = nullptr;  // owned by the skeleton data
    Affine2 transform;                           // attachment space to the caller's space
    Color fill;                                  // or the tint of an image
    Color outline;
};

}  // namespace engine
