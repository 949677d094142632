#pragma once
// One shown copy of a skeleton: the current pose of its bones, the colour and attachment of every slot,
// the active skin, and the bones' placements in skeleton space.
//
// Attachments are looked up by name in the active skin first, then in the default skin, at the moment
// they are drawn, so a skin swap changes what an attachment name shows without touching the slots.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDrawItem.h"

namespace engine {

struct Bone {
    const BoneData* data = nullptr;
    Affine2 world;  // bone space to skeleton space

    const std::string& name() const { return data->name; }
    Vec2 worldPosition() const { return {world.tx, world.ty}; }
    float worldRotation() const;  // degrees
};

class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    SkeletonPose& pose() { return pose_; }
    const SkeletonPose& pose() const { return pose_; }

    // Bones and slot colours back to the setup pose (slot colours as the active skin sets them).
    void ResetPose();
    // ResetPose, and every slot back to its setup attachment.
    void SetToSetupPose();

    const SkinData& skin() const { return *skin_; }
    // False, changing nothing, when the data has no skin of that name.
    bool SetSkin(const std::string& name);
    // False, changing nothing, when neither the active nor the default skin has the attachment for the
    // slot. An empty name clears the slot.
    bool SetAttachment(int slot, const std::string& name);
    void SetSetupAttachment(int slot) { attachments_[slot] = data_->slots[slot].attachment; }
    const std::string& attachmentName(int slot) const { return attachments_[slot]; }
    const AttachmentData* ResolveAttachment(int slot) const;
    Color SetupColor(int slot) const;

    // Bone placements from the pose; call after changing the pose.
    void UpdateWorldTransforms();
    const Bone* FindBone(const std::string& name) const;
    const std::vector<Bone>& bones() const { return bones_; }

    // Appends what is visible, back to front, mapped by skeletonToTarget.
    void CollectDrawItems(const Affine2& skeletonToTarget, std::vector<SkeletonDrawItem>& out) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    const SkinData* skin_;
    SkeletonPose pose_;
    std::vector<std::string> attachments_;
    std::vector<Bone> bones_;
};

}  // namespace engine
