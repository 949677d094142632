#pragma once
// A skeleton as loaded from its data file, shared (read-only) by every skeleton that shows it: bones in a
// hierarchy, slots in draw order, skins of attachments and colours, and animations.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/anim/AttachmentData.h"
#include "engine/anim/SkeletonPose.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // always an earlier bone
    Vec2 position{};
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    float length = 0;
};

struct SlotData {
    std::string name;
    int bone = -1;
    std::string attachment;  // shown at setup; empty: none
    Color color = Color::White();
};

struct SkinData {
    std::string name;
    // Per slot index: attachments by name, and a colour that replaces the slot's setup colour.
    std::vector<std::map<std::string, AttachmentData>> attachments;
    std::vector<std::optional<Color>> colors;

    const AttachmentData* FindAttachment(int slot, const std::string& name) const;
};

struct SkeletonData {
    static constexpr const char* kDefaultSkin = "default";

    std::string path;  // resource path it was loaded from, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order, back to front
    std::vector<SkinData> skins;  // skins[0] is "default"
    std::vector<AnimationData> animations;
    SkeletonPose setupPose;

    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const SkinData* FindSkin(const std::string& name) const;
    const AnimationData* FindAnimation(const std::string& name) const;
    const SkinData& defaultSkin() const { return skins.front(); }
    // Comma-separated names, for messages about a name that is not there.
    std::string AnimationNames() const;
    std::string SkinNames() const;
    std::string SlotNames() const;
};

}  // namespace engine
