/*
 * Evaluates an animation at a moment in time. ApplyPose samples each keyed channel, finding the
 * two keys around the time and mixing them through the first key's curve, and writes the results
 * over a pose. Attachments cannot be mixed, so they are looked up separately and the latest key
 * applies. Nothing here changes the animation, and both lookups rely on keys sorted by time.
 */
#include "engine/anim/AnimationData.h"

#include <algorithm>

namespace engine {

namespace {

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// Value of a key list at `time`: held before the first key and after the last.
template <class V>
V Sample(const std::vector<KeyFrame<V>>& keys, float time) {
    // Finds the first key later than `time`; `keys` must not be empty. With linear keys 10 at 1 s
    // and 20 at 3 s, time 1.5 gives t = 0.25 and the value 12.5. Of several keys at the same time,
    // the last one applies from that time on.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const KeyFrame<V>& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const KeyFrame<V>& from = *(next - 1);
    float span = next->time - from.time;
    float t = span > 0 ? (time - from.time) / span : 1.f;
    return Mix(from.value, next->value, from.curve.Apply(t));
}

}  // namespace

// Offsets start from the setup pose rather than from `pose`, so repeated calls do not add up: a
// setup rotation of 30 with a key of 15 gives 45 each time.
void AnimationData::ApplyPose(const SkeletonPose& setup, SkeletonPose& pose, float time) const {
    for (const BoneTimeline& timeline : bones) {
        const BonePose& base = setup.bones[timeline.bone];
        BonePose& bone = pose.bones[timeline.bone];
        if (!timeline.rotate.empty()) bone.rotation = base.rotation + Sample(timeline.rotate, time);
        if (!timeline.translate.empty()) bone.position = base.position + Sample(timeline.translate, time);
        if (!timeline.scale.empty()) {
            Vec2 factor = Sample(timeline.scale, time);
            bone.scale = {base.scale.x * factor.x, base.scale.y * factor.y};
        }
    }
    for (const SlotTimeline& timeline : slots)
        if (!timeline.color.empty()) pose.slotColors[timeline.slot] = Sample(timeline.color, time);
}

// The result points into this animation's own data. An empty string is a key that hides the slot,
// which differs from null.
const std::string* AnimationData::AttachmentAt(int slot, float time) const {
    for (const SlotTimeline& timeline : slots) {
        if (timeline.slot != slot || timeline.attachment.empty()) continue;
        const std::string* found = nullptr;
        for (const AttachmentKey& key : timeline.attachment) {
            if (key.time > time) break;
            found = &key.name;
        }
        return found;
    }
    return nullptr;
}

bool AnimationData::KeysAttachmentOf(int slot) const {
    return std::any_of(slots.begin(), slots.end(),
                       [slot](const SlotTimeline& t) { return t.slot == slot && !t.attachment.empty(); });
}

}  // namespace engine
