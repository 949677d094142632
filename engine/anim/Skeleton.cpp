/*
 * Keeps a skeleton's changing pose beside shared, constant data. A caller resets or edits the
 * local pose, then calls UpdateWorldTransforms to turn it into skeleton-space placements, which
 * CollectDrawItems combines with the slot colours and attachments. Skipping the middle step draws
 * the bones where they were before.
 */
#include "engine/anim/Skeleton.h"

#include <cassert>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

float Bone::worldRotation() const {
    // The angle of the bone's transformed x axis, within -180 to 180: a = 0 and b = 1 give 90.
    return std::atan2(world.b, world.a) * Mathf::Rad2Deg;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    assert(data_ && !data_->skins.empty());
    // skin_ and each bone's data point into *data_, which the shared pointer keeps alive as long
    // as the skeleton.
    skin_ = &data_->defaultSkin();
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    attachments_.resize(data_->slots.size());
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::ResetPose() {
    pose_.bones = data_->setupPose.bones;
    pose_.slotColors.resize(data_->slots.size());
    for (size_t i = 0; i < data_->slots.size(); ++i) pose_.slotColors[i] = SetupColor(static_cast<int>(i));
}

void Skeleton::SetToSetupPose() {
    ResetPose();
    for (size_t i = 0; i < attachments_.size(); ++i) SetSetupAttachment(static_cast<int>(i));
}

Color Skeleton::SetupColor(int slot) const {
    // The first colour found wins: active skin, default skin, then the slot's own.
    if (skin_->colors[slot]) return *skin_->colors[slot];
    if (data_->defaultSkin().colors[slot]) return *data_->defaultSkin().colors[slot];
    return data_->slots[slot].color;
}

bool Skeleton::SetSkin(const std::string& name) {
    const SkinData* skin = data_->FindSkin(name);
    if (!skin) return false;
    // Slot colours already in the pose stay until the next ResetPose. Attachment names stay too,
    // and one that neither skin knows then draws nothing.
    skin_ = skin;
    return true;
}

bool Skeleton::SetAttachment(int slot, const std::string& name) {
    assert(slot >= 0 && slot < static_cast<int>(attachments_.size()));
    if (!name.empty() && !skin_->FindAttachment(slot, name) &&
        !data_->defaultSkin().FindAttachment(slot, name))
        return false;
    attachments_[slot] = name;
    return true;
}

const AttachmentData* Skeleton::ResolveAttachment(int slot) const {
    const std::string& name = attachments_[slot];
    if (name.empty()) return nullptr;
    if (const AttachmentData* a = skin_->FindAttachment(slot, name)) return a;
    return data_->defaultSkin().FindAttachment(slot, name);
}

void Skeleton::UpdateWorldTransforms() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& p = pose_.bones[i];
        Affine2 local = Affine2::Compose(p.position, p.rotation, false, p.scale);
        // A parent must come before its children in the data, or a child would use the parent's
        // placement from the last update. Without rotation or scaling, a parent at (10, 0) and a
        // child at (5, 0) put the child at (15, 0).
        int parent = data_->bones[i].parent;
        bones_[i].world = parent < 0 ? local : bones_[parent].world * local;
    }
}

const Bone* Skeleton::FindBone(const std::string& name) const {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

void Skeleton::CollectDrawItems(const Affine2& skeletonToTarget, std::vector<SkeletonDrawItem>& out) const {
    for (size_t i = 0; i < attachments_.size(); ++i) {
        int slot = static_cast<int>(i);
        const AttachmentData* a = ResolveAttachment(slot);
        if (!a) continue;
        Color slotColor = pose_.slotColors[i];
        SkeletonDrawItem item;
        item.slot = slot;
        item.attachment = a;
        item.fill = a->fill * slotColor;
        item.outline = a->outline * slotColor;
        bool outlined = a->outlineWidth > 0 && item.outline.a > 0;
        bool filled = item.fill.a > 0 && (a->shape != AttachmentShape::Polygon || a->closed);
        if (!filled && !outlined) continue;
        const Bone& bone = bones_[data_->slots[i].bone];
        // Applied right to left: attachment to bone, bone to skeleton, skeleton to target.
        item.transform =
            skeletonToTarget * bone.world * Affine2::Compose(a->offset, a->rotation, false, a->scale);
        out.push_back(item);
    }
}

}  // namespace engine
