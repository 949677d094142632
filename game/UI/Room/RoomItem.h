#pragma once
// One piece of furniture of a room: shown while its ID is placed, and what it does when tapped — swaps its
// picture, plays its own animation, is used by the character (sofa, bath, …), or is the pet that wanders
// and plays with the character.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClipField.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/UI/Room/RoomGroup.h"
#include "game/UI/Room/RoomWalk.h"

namespace game {

class Room;

class RoomItem : public engine::Component {
  public:
    static constexpr float PetSpeed = 1;
    static constexpr float PetSideOffset = 1;  // the character stands this far beside the pet

    int ID = 0;
    game::RoomGroup RoomGroup = game::RoomGroup::Window;
    bool isSwapSprite = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::SpritePtr onSprite, offSprite;
    bool isChangeAnim = false;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string idleAnim, clickAnim;
    bool isFocusAnim = false;
    std::string focusAnim;
    engine::Ref<engine::Transform> focusPos;
    bool isChangeOrder = false;
    bool isPet = false;
    std::vector<engine::Ref<engine::Transform>> petIdlePos;
    engine::Ref<engine::SkeletonAnimation> petSkeleton;
    std::string petMoveAnim, playerLovePetAnim, petLoveAnim;
    engine::AudioClipPtr soundChoose;
    engine::Ref<Room> room;
    engine::Ref<engine::Transform> currentTrans;
    int originalOrder = 0;

    void UpdateItemState();
    void Enable();
    void Disable();
    void OnChoose();
    void OnNormal();
    void PetMoveToNext();

    template <class F>
    static void Describe(F& f) {
        f.Field("ID", &RoomItem::ID);
        f.Field("RoomGroup", &RoomItem::RoomGroup);
        f.Field("isSwapSprite", &RoomItem::isSwapSprite);
        f.Field("spriteRenderer", &RoomItem::spriteRenderer);
        f.Field("onSprite", &RoomItem::onSprite);
        f.Field("offSprite", &RoomItem::offSprite);
        f.Field("isChangeAnim", &RoomItem::isChangeAnim);
        f.Field("skeletonAnimation", &RoomItem::skeletonAnimation);
        f.Field("idleAnim", &RoomItem::idleAnim);
        f.Field("clickAnim", &RoomItem::clickAnim);
        f.Field("isFocusAnim", &RoomItem::isFocusAnim);
        f.Field("focusAnim", &RoomItem::focusAnim);
        f.Field("focusPos", &RoomItem::focusPos);
        f.Field("isChangeOrder", &RoomItem::isChangeOrder);
        f.Field("isPet", &RoomItem::isPet);
        f.Field("petIdlePos", &RoomItem::petIdlePos);
        f.Field("petSkeleton", &RoomItem::petSkeleton);
        f.Field("petMoveAnim", &RoomItem::petMoveAnim);
        f.Field("playerLovePetAnim", &RoomItem::playerLovePetAnim);
        f.Field("petLoveAnim", &RoomItem::petLoveAnim);
        f.Field("soundChoose", &RoomItem::soundChoose);
    }

  private:
    // The renderer whose order the character's use changes: the picture, else the item's own animation.
    engine::Renderer* OrderedRenderer() const;
    void PlayChooseSound() const;

    RoomWalk petWalk_;
};

}  // namespace game
