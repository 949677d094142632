/*
 * Finds bones, slots, skins and animations by scanning their vectors for a name, and joins names
 * for error messages. Bones and slots come back as indices, the form in which other data refers to
 * them. Skins and animations come back as pointers into the vectors, so adding to those vectors
 * can leave the pointers dangling.
 */
#include "engine/anim/SkeletonData.h"

namespace engine {

namespace {

// The first match wins and -1 means none, which the loader's duplicate checks use.
template <class T>
int IndexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

template <class T>
std::string JoinNames(const std::vector<T>& items) {
    std::string out;
    for (const T& item : items) out += (out.empty() ? "" : ", ") + item.name;
    return out.empty() ? "none" : out;
}

}  // namespace

const AttachmentData* SkinData::FindAttachment(int slot, const std::string& name) const {
    // FindSlot's -1 for an unknown name ends here as null.
    if (slot < 0 || slot >= static_cast<int>(attachments.size())) return nullptr;
    auto it = attachments[slot].find(name);
    return it == attachments[slot].end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(const std::string& name) const {
    return IndexByName(bones, name);
}
int SkeletonData::FindSlot(const std::string& name) const {
    return IndexByName(slots, name);
}

const SkinData* SkeletonData::FindSkin(const std::string& name) const {
    int i = IndexByName(skins, name);
    return i < 0 ? nullptr : &skins[i];
}

const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    int i = IndexByName(animations, name);
    return i < 0 ? nullptr : &animations[i];
}

std::string SkeletonData::AnimationNames() const {
    return JoinNames(animations);
}
std::string SkeletonData::SkinNames() const {
    return JoinNames(skins);
}
std::string SkeletonData::SlotNames() const {
    return JoinNames(slots);
}

}  // namespace engine
