/*
 * Runs one room: its character, its items and the coins on its floor. Start places the character
 * and restores the coins, then Update handles taps and a timer that lets more coins appear. A walk
 * goes through PlayerMoveTo, which replaces the one under way and passes on a callback for the
 * arrival. Coins are counted from the scene and the count is stored after spawning and claiming,
 * so a later visit can lay them out again. A locked room sets locked_, which turns off taps and
 * coins.
 */
#include "game/UI/Room/Room.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneObject.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Room/InputManager.h"
#include "game/UI/Room/MovingZone.h"
#include "game/UI/Room/RoomCoinCollision.h"
#include "game/UI/Room/RoomItem.h"
#include "game/UI/Room/RoomPopup.h"
#include "game/Utils/InputUtil.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

RoomPopup* Popup() {
    UIController* ui = UIController::instance.get();
    return ui ? ui->roomPopup.get() : nullptr;
}

void PlayClip(const engine::AudioClipPtr& clip) {
    if (SoundManager* sound = SoundManager::instance.get(); sound && clip) sound->PlayAudioClip(clip);
}

void StopSound() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopCurrentSound();
}

template <class T>
int RandomIndex(const std::vector<T>& list) {
    // The upper bound is exclusive. Callers test either the list or the resulting index before
    // using it, since an empty list has no valid index.
    return engine::Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

RoomItem* Room::currentItem() const {
    return currentItem_.get();
}

void Room::Start() {
    RoomPopup* popup = Popup();
    if (ID == 2 && SectionSettings::LastLevel() < RoomPopup::BathroomLevel) {
        // Shown dimmed as it stands, with nobody in it: the screen's lock panel dims it.
        locked_ = true;
        // A locked room is still visible, so its items need their room pointer and current state
        // even though taps are ignored.
        for (const auto& item : items) {
            if (!item) continue;
            item->room = this;
            item->UpdateItemState();
        }
        if (Player) Player->gameObject()->SetActive(false);
        if (popup) popup->ShowHideUnlockLv30(true);
        return;
    }
    // The lock panel belongs to the popup, not to this room, so an open room has to hide it
    // explicitly.
    if (popup) popup->ShowHideUnlockLv30(false);
    for (const auto& item : items) {
        if (!item) continue;
        item->room = this;
        item->UpdateItemState();
    }
    if (!Player || idlePos.empty()) {
        engine::Log::Error("Room: room " + std::to_string(ID) + " needs a Player and at least one idlePos");
    } else {
        // One of three openings, drawn evenly: walking between idle points, standing in an idle
        // animation, or sleeping.
        switch (engine::Random::Range(0, 3)) {
            case 0:
                PlaceCharacter(RandomIdlePoint(nullptr));
                PlayerMoveToNext();
                break;
            case 1: {
                PlaceCharacter(RandomIdlePoint(nullptr));
                int i = RandomIndex(idleAnims);
                if (i < static_cast<int>(idleAnims.size())) PlayPlayerAnimation(idleAnims[i], true);
                // Sounds pair with animations by index. A shorter sound list leaves the later
                // animations silent.
                if (i < static_cast<int>(idleSounds.size())) PlayClip(idleSounds[i]);
                break;
            }
            default:
                PlaceCharacter(sleepPos ? sleepPos.get() : RandomIdlePoint(nullptr));
                PlayPlayerAnimation(sleepAnim, true);
                PlayClip(sleepSounds);
                break;
        }
    }
    // The coins that appeared on an earlier visit and were not collected lie there still.
    SpawnCoins(std::min(SectionSettings::RoomCoinsOnFloor(), MaxCoinsPerRun));
    GenerateCoinIcon();
}

void Room::Update() {
    // A tap on the interface above the room must not also move the character or pick an item.
    if (engine::Input::PointerDown() && !InputUtil::CheckTouchUI()) HandleTap();
    // Frame time adds up to CoinTimerSeconds, then the count restarts and coins are checked again.
    if (timeToGenerateCoin < CoinTimerSeconds) {
        timeToGenerateCoin += engine::Time::deltaTime();
    } else {
        timeToGenerateCoin = 0;
        GenerateCoinIcon();
    }
}

void Room::HandleTap() {
    if (!inputManager || locked_) return;
    if (RoomItem* item = inputManager->GetTouchObject<RoomItem>()) {
        // Focus items and pets stay selected until another one or the floor is tapped, and tapping
        // the selected one again does nothing. Other items react to each tap and leave the
        // selection alone. Items are tested before the floor, so one standing on it takes the tap.
        bool focus = item->isFocusAnim || item->isPet;
        if (item != currentItem()) {
            if (focus) {
                if (RoomItem* previous = currentItem()) previous->OnNormal();
                item->OnChoose();
                currentItem_ = item;
            } else {
                item->OnChoose();
            }
        } else if (!focus) {
            item->OnChoose();
        }
        return;
    }
    if (inputManager->GetTouchObject<MovingZone>()) {
        engine::Vec3 p = inputManager->MousePosToWorld();
        // The character walks in the plane z = 0, whatever depth the pointer was read at.
        PlayerMoveTo(PlayerSpeed, {p.x, p.y, 0}, [this] { PlayRandomIdle(); });
        if (RoomItem* previous = currentItem()) {
            previous->OnNormal();
            currentItem_ = nullptr;
        }
    }
}

void Room::PlaceCharacter(engine::Transform* at) {
    currentTrans = at;
    if (Player && at) Player->transform()->SetPosition(at->position());
}

// Picks among the points other than the given one, skipping empty slots. When no other point
// exists the given one comes back, which is null for a caller that passed null.
engine::Transform* Room::RandomIdlePoint(engine::Transform* except) const {
    std::vector<engine::Transform*> choices;
    for (const auto& point : idlePos)
        if (point && point.get() != except) choices.push_back(point.get());
    if (choices.empty()) return except;
    return choices[RandomIndex(choices)];
}

void Room::PlayerMoveToNext() {
    engine::Transform* next = RandomIdlePoint(currentTrans.get());
    if (!next) return;
    // Recorded at departure, so the next draw leaves out the point being walked to. Each arrival
    // calls this method again, which keeps the character strolling until another walk replaces
    // this one.
    currentTrans = next;
    PlayerMoveTo(PlayerSpeed, next->position(), [this] { PlayerMoveToNext(); });
}

void Room::PlayerMoveTo(float speed, engine::Vec3 target, std::function<void()> onCompleted) {
    if (!Player) return;
    // The old walk ends before the new one starts, so two walks do not pull the character towards
    // different targets.
    walk_.Stop(*this);
    if (!moveAnims.empty()) {
        int i = RandomIndex(moveAnims);
        // Ends the idle, sleep or earlier walking sound even when the new walk has none of its
        // own.
        StopSound();
        if (i < static_cast<int>(moveSounds.size())) PlayClip(moveSounds[i]);
        PlayPlayerAnimation(moveAnims[i], true);
    }
    FaceToward(Player->transform(), target.x);
    walk_.Start(*this, Player->transform(), target, speed, std::move(onCompleted));
}

void Room::PlayPlayerAnimation(const std::string& name, bool loop) {
    if (Player && !name.empty()) Player->SetAnimation(0, name, loop);
}

void Room::PlayRandomIdle() {
    if (!idleAnims.empty()) PlayPlayerAnimation(idleAnims[RandomIndex(idleAnims)], true);
}

int Room::CoinIconsFor(long long minutes) {
    // The limit is compared in long long, before the narrowing to int, so a very old claim cannot
    // overflow. Say a coin takes 10 minutes and the cap is 5: 9 minutes give 0, 59 give 5, and
    // from 60 on the cap is returned directly.
    constexpr long long capFrom = static_cast<long long>(MinutesPerCoin) * (MaxCoinsPerRun + 1);
    if (minutes >= capFrom) return MaxCoinsPerRun;
    return minutes < 0
               ? 0
               : static_cast<int>(minutes / MinutesPerCoin);  // none while the clock is behind the claim
}

// Spawning and counting both use this parent; coins placed elsewhere would be missing from
// CoinsLying.
engine::Transform* Room::CoinParent() {
    return container ? container->transform() : transform();
}

int Room::CoinsLying() {
    int lying = 0;
    // A collected coin can still be in the scene, so it is left out of the count.
    for (RoomCoinCollision* coin : CoinParent()->gameObject()->GetComponentsInChildren<RoomCoinCollision>())
        if (!coin->collected()) ++lying;
    return lying;
}

void Room::SpawnCoins(int n) {
    if (locked_ || !coinTemplate || coinRandomTrans.empty()) return;
    for (int i = 0; i < n; ++i) {
        engine::Transform* point = coinRandomTrans[RandomIndex(coinRandomTrans)].get();
        // An empty slot uses up its turn, so fewer than n coins may appear.
        if (!point) continue;
        engine::Vec3 at = point->position();
        at.x += engine::Random::Range(-0.5f, 0.5f);
        at.y += engine::Random::Range(-0.2f, 0.2f);
        engine::SceneObject* coin = engine::Templates::Instantiate(*coinTemplate, CoinParent());
        if (coin) coin->transform()->SetPosition(at);
    }
}

void Room::GenerateCoinIcon() {
    if (locked_ || !coinTemplate || coinRandomTrans.empty()) return;
    auto since = DateTime::Now() - SectionSettings::RoomCoinLastClaimed();
    long long minutes = std::chrono::duration_cast<std::chrono::minutes>(since).count();
    // The floor holds at most one run's worth: a room left open for hours must not fill up without end.
    const int lying = CoinsLying();
    // The coins due by time are held to the free space: with a cap of 10, 8 lying and 5 due, 2
    // appear. A full floor gives 0 and nothing is stored.
    const int n = std::min(CoinIconsFor(minutes), MaxCoinsPerRun - lying);
    if (n <= 0) return;
    SpawnCoins(n);
    // Counted again instead of adding n, because SpawnCoins may have placed fewer.
    SectionSettings::SetRoomCoinsOnFloor(CoinsLying());
}

void Room::ClaimCoin(engine::Vec3 pos) {
    if (UIController* ui = UIController::instance.get()) ui->StartFlyViewCoin({pos.x, pos.y, 90}, 1, nullptr);
    // Each claim restarts the time from which GenerateCoinIcon works out new coins.
    SectionSettings::SetRoomCoinLastClaimed(DateTime::Now());
    SectionSettings::SetRoomCoinsOnFloor(CoinsLying());
}

void Room::ChangeItem(int id) {
    RoomItem* chosen = nullptr;
    for (const auto& item : items)
        if (item && item->ID == id) chosen = item.get();
    if (!chosen) return;
    chosen->Enable();
    // The rest of the group is switched off after the choice is switched on, leaving one enabled
    // item per group. An unknown ID returns earlier and changes nothing.
    for (RoomItem* other : GetItemsInsizeGroup(id)) other->Disable();
}

RoomGroup Room::GetRoomGroup(int id) const {
    for (const auto& item : items)
        if (item && item->ID == id) return item->RoomGroup;
    engine::Log::Error("Room: no item with ID " + std::to_string(id) + " in room " + std::to_string(ID));
    // An unknown ID yields Window as well, so the log entry is what tells it from a real window
    // item.
    return RoomGroup::Window;
}

// The result includes the given ID itself, unlike GetItemsInsizeGroup, which leaves that item out.
// An unknown ID gives an empty list in both.
std::vector<int> Room::GetItemsIDInsideGroup(int id) const {
    std::vector<int> ids;
    const RoomItem* self = nullptr;
    for (const auto& item : items)
        if (item && item->ID == id) self = item.get();
    if (!self) return ids;
    for (const auto& item : items)
        if (item && item->RoomGroup == self->RoomGroup) ids.push_back(item->ID);
    return ids;
}

// The pointers are borrowed from items and carry no ownership.
std::vector<RoomItem*> Room::GetItemsInsizeGroup(int id) const {
    std::vector<RoomItem*> others;
    const RoomItem* self = nullptr;
    for (const auto& item : items)
        if (item && item->ID == id) self = item.get();
    if (!self) return others;
    for (const auto& item : items)
        if (item && item.get() != self && item->RoomGroup == self->RoomGroup) others.push_back(item.get());
    return others;
}

void Room::UpdateAllItem() {
    for (const auto& item : items)
        if (item) item->UpdateItemState();
}

ENGINE_REGISTER_COMPONENT(Room)

}  // namespace game
