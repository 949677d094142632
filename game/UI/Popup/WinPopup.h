#pragma once
// The screen after a won puzzle level: it records the win, shows a cheering title, shrinks the finished
// level into a frame, plays the win particles and offers the next level (50 coins for a first win), the
// next level with 250 coins after a rewarded advertisement, a replay, the level list, the room, the fight
// modes and a picture of the win. Every so many coins earned, and once at level 31, the next buttons
// lead through the room screen first.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleEffect.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class UnlockRandomItem;

class WinPopup : public engine::Component {
  public:
    static constexpr int coinNextLevel = 50;
    static constexpr int coinRewardNextLevel = 250;
    static constexpr float levelViewScale = 0.75f;
    static constexpr float openDuration = 0.5f;
    static constexpr float buttonNextDelay = 1.f;

    engine::Ref<engine::CanvasGroup> container;    // faded in on open, alpha 0 when closed
    engine::Ref<engine::SceneObject> levelPlay;    // its first child is the level shown in the frame
    engine::Ref<engine::Transform> rootShowLevel;  // where the level view comes to rest
    // The frame the level is seen through: when set, the resting place is worked out from where the
    // frame is on this screen, so the level's ground line sits on the frame's bottom edge at every aspect.
    engine::Ref<engine::RectTransform> levelWindow;
    static constexpr float groundInLevel = -3.55f;  // the ground line, in the level's own units
    engine::Ref<engine::Text> tittleText;
    engine::Ref<engine::Button> buttonNext;                  // not clickable during the first second
    std::vector<engine::Ref<engine::Transform>> listButton;  // each pops in by its tween "Display"
    std::vector<engine::Ref<engine::ParticleEffect>> fxWin;
    engine::Ref<UnlockRandomItem> _unlockrandomItem;
    engine::Ref<engine::sdk::NativeAdSlot> nativeAd;
    std::vector<std::string> tittleRandoms{"PERFECT!", "WHOO HOO!", "CHEER UP!", "CONGRATULATION!",
                                           "EXCELLENT!"};

    // The level just won is the last one.
    bool checkoutSelect = false;
    // The won level was a replay, as stored when the screen opened.
    bool iscoin = false;

    void Awake() override;
    void Update() override;
    void OnOpen();
    void OnClose();
    void NextLevel();

    void OnClickNextLevel();
    void OnClickRewardNextLevel();
    void OnClickReplayLevel();
    void OnClickHome();
    void OnClickBtnRoom();
    void OnClickBtnLvBonus();
    void OnClickShareButton();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &WinPopup::container);
        f.Field("levelPlay", &WinPopup::levelPlay);
        f.Field("rootShowLevel", &WinPopup::rootShowLevel);
        f.Field("levelWindow", &WinPopup::levelWindow);
        f.Field("tittleText", &WinPopup::tittleText);
        f.Field("buttonNext", &WinPopup::buttonNext);
        f.Field("listButton", &WinPopup::listButton);
        f.Field("fxWin", &WinPopup::fxWin);
        f.Field("_unlockrandomItem", &WinPopup::_unlockrandomItem);
        f.Field("nativeAd", &WinPopup::nativeAd);
        f.Field("tittleRandoms", &WinPopup::tittleRandoms);
        f.Method("OnClickNextLevel", &WinPopup::OnClickNextLevel);
        f.Method("OnClickRewardNextLevel", &WinPopup::OnClickRewardNextLevel);
        f.Method("OnClickReplayLevel", &WinPopup::OnClickReplayLevel);
        f.Method("OnClickHome", &WinPopup::OnClickHome);
        f.Method("OnClickBtnRoom", &WinPopup::OnClickBtnRoom);
        f.Method("OnClickBtnLvBonus", &WinPopup::OnClickBtnLvBonus);
        f.Method("OnClickShareButton", &WinPopup::OnClickShareButton);
    }

  private:
    enum class RoomVisit { None, ByCoins, Bathroom };
    // True when the room screen was opened in place of the next level.
    bool CheckOpenRoom();
    RoomVisit TakeRoomVisit();
    void OpenRoom(RoomVisit visit);
    // `landed` runs once the coins are in the counter.
    void PayCoins(int coins, std::function<void()> landed);
    void ShowLevelInFrame();
    void SetFxActive(bool active);

    // The next button takes taps from this game time on, however the screen was left and reopened.
    double nextEnabledAt = 0;
    bool nextPending = false;
};

}  // namespace game
