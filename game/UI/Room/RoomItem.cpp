/*
 * Shows or hides a piece of furniture according to the saved placed list and plays its reaction to
 * a tap. OnChoose starts the reaction and OnNormal returns the item to its resting look. Items the
 * character uses send it walking through the room's PlayerMoveTo and finish their reaction in the
 * arrival callback. A pet also walks by itself: PetMoveToNext picks a point and runs again on
 * arrival, until OnChoose stops the walk and OnNormal resumes it.
 */
#include "game/UI/Room/RoomItem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Room/Room.h"
#include "game/Utils/SectionSettings.h"

namespace game {

// Reads the stored list, not the popup's copy, so a new placement has to be saved before this
// runs.
void RoomItem::UpdateItemState() {
    std::vector<int> active = SectionSettings::GetCurrentRoomActives();
    if (std::find(active.begin(), active.end(), ID) != active.end())
        Enable();
    else
        Disable();
}

void RoomItem::Disable() {
    gameObject()->SetActive(false);
}

void RoomItem::Enable() {
    // Activation comes first because PetMoveToNext starts no walk on an inactive object.
    gameObject()->SetActive(true);
    if (isSwapSprite && spriteRenderer) spriteRenderer->sprite = onSprite;
    if (isChangeAnim && skeletonAnimation && !idleAnim.empty())
        skeletonAnimation->SetAnimation(0, idleAnim, true);
    if (isPet && !petIdlePos.empty() && petSkeleton) {
        // Remembering the starting point keeps the first walk from choosing the spot where the pet
        // already stands.
        currentTrans = petIdlePos[engine::Random::Range(0, static_cast<int>(petIdlePos.size()))];
        if (currentTrans) petSkeleton->transform()->SetPosition(currentTrans->position());
        PetMoveToNext();
    }
    // The character may be busy with another item of this group, which this one replaces, so it is
    // sent on.
    if (room && room->currentItem() && room->currentItem()->RoomGroup == RoomGroup) room->PlayerMoveToNext();
}

void RoomItem::PlayChooseSound() const {
    if (SoundManager* sound = SoundManager::instance.get(); sound && soundChoose)
        sound->PlayAudioClip(soundChoose);
}

engine::Renderer* RoomItem::OrderedRenderer() const {
    if (spriteRenderer) return spriteRenderer.get();
    if (skeletonAnimation) return skeletonAnimation.get();
    return gameObject()->GetComponent<engine::Renderer>();
}

void RoomItem::OnChoose() {
    if (isSwapSprite && spriteRenderer) {
        spriteRenderer->sprite = spriteRenderer->sprite == onSprite ? offSprite : onSprite;
        // An item the character uses plays its sound on arrival instead.
        if (!isFocusAnim) PlayChooseSound();
    }
    if (isChangeAnim && skeletonAnimation && !clickAnim.empty()) {
        skeletonAnimation->SetAnimation(0, clickAnim, false);
        PlayChooseSound();
    }
    if (!room || !room->Player) return;
    engine::Transform* character = room->Player->transform();
    if (isFocusAnim && focusPos) {
        engine::Tweens::KillTarget(character);
        engine::Renderer* ordered = OrderedRenderer();
        // A non-zero stored order is kept, so a second tap cannot record the lowered value. With
        // item order 5 and character order 8, 5 is stored, arrival sets 7, and OnNormal restores
        // 5.
        if (isChangeOrder && originalOrder == 0 && ordered) originalOrder = ordered->sortingOrder;
        room->PlayerMoveTo(Room::PlayerSpeed, focusPos->position(), [this, ordered] {
            room->PlayPlayerAnimation(focusAnim, true);
            PlayChooseSound();
            if (isChangeOrder && ordered) ordered->sortingOrder = room->Player->sortingOrder - 1;
        });
    }
    if (isPet && petSkeleton) {
        // The target below is computed once, so the pet must stand still while the character walks
        // to it.
        petWalk_.Stop(*this);
        if (!petLoveAnim.empty()) petSkeleton->SetAnimation(0, petLoveAnim, true);
        engine::Tweens::KillTarget(character);
        engine::Transform* pet = petSkeleton->transform();
        engine::Vec3 at = pet->position();
        // The sign of the pet's scale picks the side: a pet at x = 2 gets the character at 3 when
        // its scale is positive, at 1 when negative.
        float side = pet->localScale().x >= 0 ? PetSideOffset : -PetSideOffset;
        room->PlayerMoveTo(Room::PlayerSpeed, {at.x + side, at.y, at.z}, [this] {
            engine::Transform* figure = room->Player->transform();
            engine::Vec3 scale = figure->localScale();
            // Gives the character the opposite sign to the pet's scale and keeps its size, so the
            // two are mirrored.
            scale.x = petSkeleton->transform()->localScale().x > 0 ? -std::abs(scale.x) : std::abs(scale.x);
            figure->SetLocalScale(scale);
            room->PlayPlayerAnimation(playerLovePetAnim, true);
            PlayChooseSound();
        });
    }
}

void RoomItem::OnNormal() {
    if (isSwapSprite && spriteRenderer) spriteRenderer->sprite = onSprite;
    if (isChangeAnim && skeletonAnimation && !idleAnim.empty())
        skeletonAnimation->SetAnimation(0, idleAnim, true);
    if (isChangeOrder && isFocusAnim)
        if (engine::Renderer* ordered = OrderedRenderer()) ordered->sortingOrder = originalOrder;
    if (isPet) PetMoveToNext();
}

void RoomItem::PetMoveToNext() {
    std::vector<engine::Transform*> choices;
    // Leaving out the current point makes the pet change place; if no other point exists, it stays
    // where it is.
    for (const auto& point : petIdlePos)
        if (point && point.get() != currentTrans.get()) choices.push_back(point.get());
    if (choices.empty() || !petSkeleton) return;
    currentTrans = choices[engine::Random::Range(0, static_cast<int>(choices.size()))];
    if (!gameObject()->activeInHierarchy()) return;
    petWalk_.Stop(*this);
    if (!petMoveAnim.empty()) petSkeleton->SetAnimation(0, petMoveAnim, true);
    FaceToward(petSkeleton->transform(), currentTrans->position().x);
    petWalk_.Start(*this, petSkeleton->transform(), currentTrans->position(), PetSpeed,
                   [this] { PetMoveToNext(); });
}

ENGINE_REGISTER_COMPONENT(RoomItem)

}  // namespace game
