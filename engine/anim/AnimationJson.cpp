// Reading the "animations" member of a skeleton data file (the format is described in SkeletonJson.h).
#include <algorithm>

#include "engine/anim/SkeletonJson.h"

namespace engine {

namespace {

// On failure the error is reported and `curve` keeps its earlier value, which for a new key is
// linear.
bool ReadCurve(const Json& j, KeyCurve& curve, JsonReader& r) {
    const char* expected =
        "\"linear\", \"stepped\" or Bezier control points [cx1, cy1, cx2, cy2] with x in 0..1";
    if (j.is_string()) {
        if (j == "linear")
            curve.kind = KeyCurve::Kind::Linear;
        else if (j == "stepped")
            curve.kind = KeyCurve::Kind::Stepped;
        else
            return r.Error(expected), false;
        return true;
    }
    float v[4];
    if (!ReadFloatArray(j, v, 4, 4, r, expected)) return false;
    // Only the x coordinates are limited, because KeyCurve::Apply searches for x by bisection and
    // needs it to rise steadily. The y values may leave 0..1, so [0.3, -0.2, 0.7, 1.4] is accepted
    // and swings past both ends.
    if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) return r.Error(expected), false;
    // Relies on KeyCurve declaring its members in the order kind, cx1, cy1, cx2, cy2.
    curve = {KeyCurve::Kind::Bezier, v[0], v[1], v[2], v[3]};
    return true;
}

// Key times are seconds from the start, in order; returns the last one (0 for no keys).
template <class K>
float CheckTimes(const std::vector<K>& keys, JsonReader& r) {
    // Equal times are allowed, which gives a jump between two values. The order matters because
    // sampling uses a binary search and the attachment lookup stops at the first later key.
    float last = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        PathScope scope(r, std::to_string(i));
        if (keys[i].time < 0 || (i > 0 && keys[i].time < keys[i - 1].time))
            r.Check(false, "time", "a time that is not negative and not before the previous key's");
        last = std::max(last, keys[i].time);
    }
    return last;
}

template <class V>
float ReadKeys(const Json& j, V defaultValue, std::vector<KeyFrame<V>>& keys, JsonReader& r) {
    // Returns the time of the last key, which the callers use to work out the animation's length.
    // An empty array leaves the list empty, and ApplyPose then treats the channel as not keyed.
    if (!r.Array(j)) return 0;
    keys.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        PathScope scope(r, std::to_string(i));
        if (!r.Object(j[i], {"time", "value", "curve"})) continue;
        // Set before reading, so a key without "value" means no change from the setup pose for
        // bones: 0 for rotation, (0, 0) for translation and (1, 1) for scale. For slot colours it
        // means white.
        keys[i].value = defaultValue;
        r.Optional(j[i], "time", keys[i].time);
        r.Optional(j[i], "value", keys[i].value);
        if (auto curve = j[i].find("curve"); curve != j[i].end()) {
            PathScope curveScope(r, "curve");
            ReadCurve(*curve, keys[i].curve, r);
        }
    }
    return CheckTimes(keys, r);
}

// The name must be present but may be null. Null leaves the string empty, the value that hides the
// slot, while a missing name is reported so that a slot is not hidden by accident.
float ReadAttachmentKeys(const Json& j, std::vector<AttachmentKey>& keys, JsonReader& r) {
    if (!r.Array(j)) return 0;
    keys.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        PathScope scope(r, std::to_string(i));
        if (!r.Object(j[i], {"time", "name"})) continue;
        r.Optional(j[i], "time", keys[i].time);
        if (!j[i].contains("name"))
            r.Error("a member \"name\" (an attachment name, or null for none)");
        else if (!j[i]["name"].is_null())
            r.Optional(j[i], "name", keys[i].name);
    }
    return CheckTimes(keys, r);
}

// A key naming an attachment that no skin has for the slot would hide the slot: a typing error.
void CheckAttachmentNames(const SlotTimeline& timeline, const SkeletonData& data, JsonReader& r) {
    for (size_t i = 0; i < timeline.attachment.size(); ++i) {
        const std::string& name = timeline.attachment[i].name;
        // An empty name needs no match. Any other name is accepted as soon as one skin has it for
        // this slot, since a skin need not have every attachment.
        bool found = name.empty();
        for (const SkinData& skin : data.skins) found = found || skin.FindAttachment(timeline.slot, name);
        if (found) continue;
        PathScope scope(r, std::to_string(i));
        r.Check(false, "name",
                "the name of an attachment of this slot in a skin, or null, not \"" + name + "\"");
    }
}

// Calls read(index, value) for each member of an object keyed by names that `find` knows.
template <class Find, class Read>
void ForEachNamed(const Json& j, const char* what, Find find, Read read, JsonReader& r) {
    // A negative index from `find` means the name is unknown; the error carries that name in its
    // path, and the member's value is not read.
    if (!r.AnyObject(j)) return;
    for (const auto& [name, value] : j.items()) {
        PathScope scope(r, name);
        int index = find(name);
        if (index < 0)
            r.Error(std::string("the name of a ") + what);
        else
            read(index, value);
    }
}

// Adds a timeline for each known bone and returns the latest key time over all of them, or 0 when
// there are no keys.
float ReadBoneTimelines(const Json& j, const SkeletonData& data, AnimationData& anim, JsonReader& r) {
    float end = 0;
    auto find = [&](const std::string& name) { return data.FindBone(name); };
    ForEachNamed(
        j, "bone", find,
        [&](int bone, const Json& t) {
            if (!r.Object(t, {"rotate", "translate", "scale"})) return;
            // This reference is good only until the next emplace_back on anim.bones, so it must
            // not be kept beyond this call.
            BoneTimeline& timeline = anim.bones.emplace_back();
            timeline.bone = bone;
            if (auto it = t.find("rotate"); it != t.end()) {
                PathScope scope(r, "rotate");
                end = std::max(end, ReadKeys(*it, 0.f, timeline.rotate, r));
            }
            if (auto it = t.find("translate"); it != t.end()) {
                PathScope scope(r, "translate");
                end = std::max(end, ReadKeys(*it, Vec2{}, timeline.translate, r));
            }
            if (auto it = t.find("scale"); it != t.end()) {
                PathScope scope(r, "scale");
                end = std::max(end, ReadKeys(*it, Vec2{1, 1}, timeline.scale, r));
            }
        },
        r);
    return end;
}

// Works as ReadBoneTimelines does, for slot colours and attachments.
float ReadSlotTimelines(const Json& j, const SkeletonData& data, AnimationData& anim, JsonReader& r) {
    float end = 0;
    auto find = [&](const std::string& name) { return data.FindSlot(name); };
    ForEachNamed(
        j, "slot", find,
        [&](int slot, const Json& t) {
            if (!r.Object(t, {"color", "attachment"})) return;
            SlotTimeline& timeline = anim.slots.emplace_back();
            timeline.slot = slot;
            if (auto it = t.find("color"); it != t.end()) {
                PathScope scope(r, "color");
                end = std::max(end, ReadKeys(*it, Color::White(), timeline.color, r));
            }
            if (auto it = t.find("attachment"); it != t.end()) {
                PathScope scope(r, "attachment");
                end = std::max(end, ReadAttachmentKeys(*it, timeline.attachment, r));
                // Runs inside the "attachment" scope so that a wrong name is reported under its
                // key, and needs timeline.slot to be set already.
                CheckAttachmentNames(timeline, data, r);
            }
        },
        r);
    return end;
}

// Unlike keys, events may be listed in any order; they are sorted at the end.
float ReadEvents(const Json& j, AnimationData& anim, JsonReader& r) {
    if (!r.Array(j)) return 0;
    anim.events.resize(j.size());
    float end = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        PathScope scope(r, std::to_string(i));
        if (!r.Object(j[i], {"time", "name"})) continue;
        r.Optional(j[i], "time", anim.events[i].time);
        r.Required(j[i], "name", anim.events[i].name);
        r.Check(anim.events[i].time >= 0, "time", "a time that is not negative");
        end = std::max(end, anim.events[i].time);
    }
    // Sorting after the loop keeps the indices in error messages equal to those in the file. The
    // stable sort keeps events with equal times in the order they were written.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return end;
}

// The three sections can each be left out, and each one can push `end` later. If the last bone key
// is at 1.2 s and the last event at 1.5 s, the duration becomes 1.5.
void ReadAnimation(const Json& j, const SkeletonData& data, AnimationData& anim, JsonReader& r) {
    if (!r.Object(j, {"duration", "bones", "slots", "events"})) return;
    float end = 0;
    if (auto it = j.find("bones"); it != j.end()) {
        PathScope scope(r, "bones");
        end = std::max(end, ReadBoneTimelines(*it, data, anim, r));
    }
    if (auto it = j.find("slots"); it != j.end()) {
        PathScope scope(r, "slots");
        end = std::max(end, ReadSlotTimelines(*it, data, anim, r));
    }
    if (auto it = j.find("events"); it != j.end()) {
        PathScope scope(r, "events");
        end = std::max(end, ReadEvents(*it, anim, r));
    }
    // The computed length goes in first and stays unless the file gives its own. An explicit 2
    // after keys ending at 1.5 holds the last values for another half second; a shorter one is
    // accepted too.
    anim.duration = end;
    if (r.Optional(j, "duration", anim.duration))
        r.Check(anim.duration >= 0, "duration", "a duration that is not negative");
}

}  // namespace

// The bones, slots and skins must already be in `data`, because timelines are matched to them by
// name here.
void ReadAnimations(const Json& j, SkeletonData& data, JsonReader& r) {
    if (!r.AnyObject(j)) return;
    for (const auto& [name, value] : j.items()) {
        PathScope scope(r, name);
        // Added to the list before being read, so an animation with errors still appears in `data`
        // with whatever was read. The reference is used only until the next one is added.
        AnimationData& anim = data.animations.emplace_back();
        anim.name = name;
        ReadAnimation(value, data, anim, r);
    }
}

}  // namespace engine
