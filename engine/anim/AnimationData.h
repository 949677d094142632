#pragma once
// One named animation of a skeleton: key frames of bone rotation, translation and scale, slot colour and
// attachment switches, and named events. Bone keys are relative to the setup pose (rotation and
// translation are added to it, scale multiplies it); colour and attachment keys are absolute.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Vector.h"

namespace engine {

template <class V>
struct KeyFrame {
    float time = 0;
    V value{};
    KeyCurve curve;  // towards the next key
};

struct BoneTimeline {
    int bone = -1;
    std::vector<KeyFrame<float>> rotate;
    std::vector<KeyFrame<Vec2>> translate;
    std::vector<KeyFrame<Vec2>> scale;
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: the slot shows nothing
};

struct SlotTimeline {
    int slot = -1;
    std::vector<KeyFrame<Color>> color;
    std::vector<AttachmentKey> attachment;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<AnimationEvent> events;  // sorted by time

    // Writes the keyed values at `time` (seconds into the animation) over `pose`; values this
    // animation does not key are left alone.
    void ApplyPose(const SkeletonPose& setup, SkeletonPose& pose, float time) const;
    // The attachment keyed for `slot` at `time`; null when the animation does not key it or `time` is
    // before its first attachment key.
    const std::string* AttachmentAt(int slot, float time) const;
    bool KeysAttachmentOf(int slot) const;
};

}  // namespace engine
