#pragma once
// The root of a room template ("Room/Room_1" the living room, "Room/Room_2" the bathroom): the furniture
// shown by the placed list, the character that wanders, sleeps, walks where the player taps and uses
// tapped furniture, and the coin icons the room produces as time passes. Icons not yet collected are
// counted in the save and lie on the floor again the next time a room is shown, after a relaunch too.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClipField.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AssetRef.h"
#include "engine/resources/Template.h"
#include "game/UI/Room/InputManager.h"
#include "game/UI/Room/RoomGroup.h"
#include "game/UI/Room/RoomItem.h"
#include "game/UI/Room/RoomWalk.h"

namespace game {

class Room : public engine::Component {
  public:
    static constexpr float PlayerSpeed = 1.5f;
    static constexpr float CoinTimerSeconds = 10;
    static constexpr int MinutesPerCoin = 5;
    static constexpr int MaxCoinsPerRun = 20;

    int ID = 1;
    engine::Ref<engine::SceneObject> container;
    std::vector<engine::Ref<RoomItem>> items;
    engine::Ref<InputManager> inputManager;
    engine::AssetRef<const engine::Template> coinTemplate;
    engine::Ref<engine::SkeletonAnimation> Player;
    std::vector<engine::Ref<engine::Transform>> coinRandomTrans;
    std::vector<engine::Ref<engine::Transform>> idlePos;
    std::vector<std::string> idleAnims;
    std::vector<engine::AudioClipPtr> idleSounds;
    std::vector<std::string> moveAnims;
    std::vector<engine::AudioClipPtr> moveSounds;
    std::string sleepAnim;
    engine::AudioClipPtr sleepSounds;
    engine::Ref<engine::Transform> sleepPos;
    engine::Ref<engine::Transform> currentTrans;
    float timeToGenerateCoin = 0;

    RoomItem* currentItem() const;

    void Start() override;
    void Update() override;

    void ChangeItem(int id);
    RoomGroup GetRoomGroup(int id) const;
    // Every item of the group of item `id`, itself included; empty when no item has that ID.
    std::vector<int> GetItemsIDInsideGroup(int id) const;
    // The other items of that group.
    std::vector<RoomItem*> GetItemsInsizeGroup(int id) const;
    void UpdateAllItem();
    void ClaimCoin(engine::Vec3 pos);
    void GenerateCoinIcon();
    // Coin icons one run of the generator adds, for the whole minutes since the last collection.
    static int CoinIconsFor(long long minutesSinceClaim);

    void PlayerMoveToNext();
    void PlayerMoveTo(float speed, engine::Vec3 target, std::function<void()> onCompleted);
    void PlayPlayerAnimation(const std::string& name, bool loop);
    void PlayRandomIdle();
    // The room is the bathroom below level 30: only the level-30 panel shows.
    bool locked() const { return locked_; }

    template <class F>
    static void Describe(F& f) {
        f.Field("ID", &Room::ID);
        f.Field("container", &Room::container);
        f.Field("items", &Room::items);
        f.Field("inputManager", &Room::inputManager);
        f.Field("coinTemplate", &Room::coinTemplate);
        f.Field("Player", &Room::Player);
        f.Field("coinRandomTrans", &Room::coinRandomTrans);
        f.Field("idlePos", &Room::idlePos);
        f.Field("idleAnims", &Room::idleAnims);
        f.Field("idleSounds", &Room::idleSounds);
        f.Field("moveAnims", &Room::moveAnims);
        f.Field("moveSounds", &Room::moveSounds);
        f.Field("sleepAnim", &Room::sleepAnim);
        f.Field("sleepSounds", &Room::sleepSounds);
        f.Field("sleepPos", &Room::sleepPos);
    }

  private:
    engine::Transform* CoinParent();
    // Coin icons on the floor not yet collected.
    int CoinsLying();
    // Lays out n coin icons at random points of coinRandomTrans.
    void SpawnCoins(int n);
    void PlaceCharacter(engine::Transform* at);
    void HandleTap();
    engine::Transform* RandomIdlePoint(engine::Transform* except) const;

    engine::Ref<RoomItem> currentItem_;
    RoomWalk walk_;
    bool locked_ = false;
};

}  // namespace game
