/*
 * Declares the main menu component, with its designer-set references, a little run-time state and
 * the button handlers. Describe gives the engine the fields and methods by name, while the
 * remembered logo position and the two settings flags stay out of it. The handlers share those
 * flags and the private refresh helpers, which Start and OnOpen both call.
 */
#pragma once
// The main menu: the title logo, play, the level list, the fight modes, the room, the shop, the gacha,
// the daily reward, free coins, and the settings group with the sound and music switches.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace game {

class Home : public engine::Component {
  public:
    // Seconds for which settings clicks are ignored after one is accepted; it should cover the
    // length of the "In" and "Out" tweens.
    static constexpr float settingAnimDuration = 0.5f;

    // The settings sub-buttons, each with designer tweens "In" (fold away) and "Out" (unfold).
    std::vector<engine::Ref<engine::Transform>> listSettingButton;
    // May be unset; the sound state then changes without an icon.
    engine::Ref<engine::UiImage> soundImage;
    // The sprite shown is picked from the sound manager's setting, not from a flag kept here.
    engine::SpritePtr soundEnableSprite, soundDisableSprite;
    engine::Ref<engine::UiImage> musicImage;
    engine::SpritePtr musicEnableSprite, musicDisableSprite;
    engine::Ref<engine::SkeletonAnimation> animlogo;
    engine::Ref<engine::RectTransform> DiraDidLogo;  // the logo's rectangle
    engine::Ref<engine::Transform> coinAdsObj;       // where free coins start flying
    engine::Ref<engine::sdk::NativeAdSlot> nativeAd;
    // The logo's anchored position as read in Start; OnClose animates back to it.
    engine::Vec2 originalPosition{};
    // True while the settings are unfolded; it decides which tween the next click plays.
    bool settingGroupShowing = false;
    // Set while a fold or unfold is running, and cleared by the timer or by ResetSettingGroup.
    bool isPlaySettingAnim = false;

    void Start() override;
    void Update() override;

    // Called by other screens to return here; it also resets the UI state and game mode.
    void OnOpen();
    void OnClose();

    void OnClickBtnPlay();
    void OnClickSelectLevel();
    void OnClickBtnLvBonus();
    void OnClickBtnRoom();
    void OnClickBtShop();
    void OnClickGachaPopup();
    void OnClickDailyReward();
    void OnClickFreeAds();
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void OnSettingButtonClick();

    // The strings are the names the engine sees, so renaming a member here means keeping its
    // string in step with the stored scenes.
    template <class F>
    static void Describe(F& f) {
        f.Field("listSettingButton", &Home::listSettingButton);
        f.Field("soundImage", &Home::soundImage);
        f.Field("soundEnableSprite", &Home::soundEnableSprite);
        f.Field("soundDisableSprite", &Home::soundDisableSprite);
        f.Field("musicImage", &Home::musicImage);
        f.Field("musicEnableSprite", &Home::musicEnableSprite);
        f.Field("musicDisableSprite", &Home::musicDisableSprite);
        f.Field("animlogo", &Home::animlogo);
        f.Field("DiraDidLogo", &Home::DiraDidLogo);
        f.Field("coinAdsObj", &Home::coinAdsObj);
        f.Field("nativeAd", &Home::nativeAd);
        f.Method("OnClickBtnPlay", &Home::OnClickBtnPlay);
        f.Method("OnClickSelectLevel", &Home::OnClickSelectLevel);
        f.Method("OnClickBtnLvBonus", &Home::OnClickBtnLvBonus);
        f.Method("OnClickBtnRoom", &Home::OnClickBtnRoom);
        f.Method("OnClickBtShop", &Home::OnClickBtShop);
        f.Method("OnClickGachaPopup", &Home::OnClickGachaPopup);
        f.Method("OnClickDailyReward", &Home::OnClickDailyReward);
        f.Method("OnClickFreeAds", &Home::OnClickFreeAds);
        f.Method("OnSoundButtonClick", &Home::OnSoundButtonClick);
        f.Method("OnMusicButtonClick", &Home::OnMusicButtonClick);
        f.Method("OnSettingButtonClick", &Home::OnSettingButtonClick);
    }

  private:
    void ChangeAnim();
    void ShowSoundState();
    void ShowMusicState();
    // Refreshes the daily reward and room notices.
    void CheckBadges();
    void ShowCrossAdsAfter(float seconds);
    // Folds the settings at once and clears both flags.
    void ResetSettingGroup();
};

}  // namespace game
