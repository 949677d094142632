// The home screen: play, the screens its buttons lead to, the sound and music switches, the settings
// group and free coins.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "game/Shop/ShopPopup.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Popup/Home.h"

namespace game::test {
namespace {

using HomeTest = GameScreensTest;

TEST_F(HomeTest, PlayLoadsTheCurrentLevelWithTheControlsOnceTheScreenIsCovered) {
    StartOnHome([] {
        // The preset runs before the scene loads, so the game comes up with level 2 already in its
        // saved settings.
        SectionSettings::SetLastLevel(2);
        SectionSettings::SetCurrentLevel(2);
    });
    Press("Home/BtnPlay");
    // The two waits stand on either side of FadeTime (0.55 s): at 0.4 s home must still be up, at
    // 0.4 + 0.2 = 0.6 s the change must be made.
    Advance(0.4f);
    EXPECT_TRUE(Active("Home")) << "nothing changes before the cover is down";
    Advance(0.2f);
    EXPECT_FALSE(Active("Home"));
    EXPECT_TRUE(Active("GamePlay"));
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(controller->currentLevelID, 2);
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL 2");
}

TEST_F(HomeTest, TheNativeAdShowsOnceTheLoadingScreenIsGoneAndReportsItsRevenueOnce) {
    // Start rather than StartOnHome, which would run past the loading screen before the first
    // count could be taken.
    Start([] { SectionSettings::SetFirstOpen(false); });
    Advance(4.5f);
    // The SDK threads are waited for before each count, so a zero means nothing was reported, not
    // that a report was still on its way.
    SettleServices();
    EXPECT_EQ(log().Count("Track Immersive Ad Revenue: "), 0) << "under the loading screen";
    // 4.5 + 1.5 = 6 s, now past LoadingTime (5.2 s).
    Advance(1.5f);
    SettleServices();
    EXPECT_EQ(log().Count("Track Immersive Ad Revenue: "), 1);
    Advance(2);
    SettleServices();
    EXPECT_EQ(log().Count("Track Immersive Ad Revenue: "), 1);
}

// One home button and where it leads: `button` is a name under Home, `screen` a path under the
// canvas.
struct Destination {
    const char* button;
    const char* screen;
    bool homeStays;  // a popup over the home screen rather than a screen of its own
};

class HomeButton : public GameScreensTest, public testing::WithParamInterface<Destination> {};

TEST_P(HomeButton, OpensItsScreen) {
    const Destination& row = GetParam();
    StartOnHome();
    Press(std::string("Home/") + row.button);
    // Popups get the same wait as full screens, so a home screen that wrongly went away with the
    // fade would be caught too.
    Advance(FadeTime);
    EXPECT_TRUE(Active(row.screen));
    EXPECT_EQ(Active("Home"), row.homeStays);
}

// The case name is the button's without its first three letters, so "BtnShop" runs as "Shop"; a
// new row needs a longer name that is unique among the rows.
INSTANTIATE_TEST_SUITE_P(Buttons, HomeButton,
                         testing::Values(Destination{"BtnSelectLevel", "ListLevel", false},
                                         Destination{"BtnLvBonus", "GameModePopup", false},
                                         Destination{"BtnRoom", "RoomPopup", false},
                                         Destination{"BtnShop", "ShopPopup", true},
                                         Destination{"BtnGacha", "GachaPopup", true},
                                         Destination{"BtnDailyReward", "DailyReward", true}),
                         [](const auto& info) { return std::string(info.param.button).substr(3); });

// A round trip: `open` is a button under Home, `back` one inside `screen`, which also names the
// test case.
struct Return {
    const char* open;
    const char* back;
    const char* screen;
};

class ScreenFromHome : public GameScreensTest, public testing::WithParamInterface<Return> {};

TEST_P(ScreenFromHome, LeadsBackHome) {
    const Return& row = GetParam();
    StartOnHome();
    Press(std::string("Home/") + row.open);
    // 0.55 + 0.6 = 1.15 s, time for the cover to come down and lift again before the next press.
    Advance(FadeTime + 0.6f);
    Press(std::string(row.screen) + "/" + row.back);
    Advance(FadeTime + 0.6f);
    EXPECT_TRUE(Active("Home"));
    EXPECT_FALSE(Active(row.screen));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFromHome,
                         testing::Values(Return{"BtnSelectLevel", "BtnBack", "ListLevel"},
                                         Return{"BtnLvBonus", "BtnBack", "GameModePopup"},
                                         Return{"BtnRoom", "BtnBack", "RoomPopup"}),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST_F(HomeTest, TheSoundSwitchIsSavedAndShownOnItsButton) {
    StartOnHome();
    auto* home = ui->home.get();
    EXPECT_EQ(home->soundImage->sprite(), home->soundEnableSprite);
    Press("Home/SettingGroup/BtnSound");
    EXPECT_FALSE(SoundManager::instance->SoundEnable());
    // The fallback of -1 tells a switch saved as off (0) from a key that was never written.
    EXPECT_EQ(store().GetInt("SoundKey", -1), 0);
    EXPECT_EQ(home->soundImage->sprite(), home->soundDisableSprite);
    Press("Home/SettingGroup/BtnMusic");
    EXPECT_EQ(store().GetInt("MusicKey", -1), 0);
    EXPECT_EQ(home->musicImage->sprite(), home->musicDisableSprite);

    Restart();
    // Restart destroys the first run's screens, so `home` from above must not be used any more;
    // the new ones are reached through `ui`.
    EXPECT_EQ(ui->home->soundImage->sprite(), ui->home->soundDisableSprite) << "read back on the next start";
    EXPECT_EQ(ui->home->musicImage->sprite(), ui->home->musicDisableSprite);
}

TEST_F(HomeTest, TwoTapsOnTheSettingsButtonWithinHalfASecondExpandTheGroupOnce) {
    StartOnHome();
    engine::Transform* sound = Find("Home/SettingGroup/BtnSound")->transform();
    EXPECT_EQ(sound->localScale().x, 0) << "folded away at start";
    Press("Home/SettingGroup/BtnSetting");
    Advance(0.2f);
    // Only 0.2 s after the first press: if this one counted, it would fold the group again and the
    // checks below would fail.
    Press("Home/SettingGroup/BtnSetting");
    Advance(0.4f);
    EXPECT_TRUE(ui->home->settingGroupShowing);
    EXPECT_FLOAT_EQ(sound->localScale().x, 1);

    // This press comes 0.2 + 0.4 = 0.6 s after the first, past the half second, so it counts and
    // folds the group.
    Press("Home/SettingGroup/BtnSetting");
    Advance(0.4f);
    EXPECT_FALSE(ui->home->settingGroupShowing);
    EXPECT_FLOAT_EQ(sound->localScale().x, 0);
}

TEST_F(HomeTest, FreeCoinsArriveOnlyAfterTheAdvertisementIsWatched) {
    StartOnHome([] { SectionSettings::SetNumberOfCoin(100); });
    Press("Home/BtnFreeCoins");
    // Closes the ad 0.5 s after it shows, then waits a second, so a late reward would still show
    // up in the balance.
    CloseAdEarly();
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 100);
    EXPECT_FALSE(ui->isFlyingCoin);

    Advance(2);
    Press("Home/BtnFreeCoins");
    WatchAd();
    // The balance rises by 50 as soon as the ad has been watched, while the coins are still flying
    // to the counter.
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 150);
    EXPECT_TRUE(ui->isFlyingCoin);
    // Longer than CoinFlightTime (1.3 s), so the coins have landed and the counter's text has
    // caught up.
    Advance(1.5f);
    EXPECT_EQ(ui->coinText->text(), "150");
    EXPECT_FALSE(ui->isFlyingCoin);
}

TEST_F(HomeTest, OpeningHomeSetsThePuzzleModeAndStopsPlay) {
    StartOnHome();
    // Both values are first moved away from what OnOpen should set, or the checks could pass
    // without it doing anything.
    ui->game_Mode = UIController::GAME_MODE::ENDLESS;
    ui->currentState = UIController::State::Play;
    ui->home->OnOpen();
    EXPECT_EQ(ui->game_Mode, UIController::GAME_MODE::NORMAL);
    EXPECT_EQ(ui->currentState, UIController::State::None);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The stickman hanging from the title wears the skin and the hat the player has on, and changes with them.
TEST_F(HomeTest, TheHangingStickmanWearsWhatIsEquipped) {
    StartOnHome([] {
        SectionSettings::SetCurrentSkinActive(SkinType::Skin2);
        SectionSettings::SetCurrentHatActive(HatType::Hat3);
    });
    Step(2);
    auto* hanger = Find("Home/LogoArea/Logo/Hanger")->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(hanger, nullptr);
    ShopPopup* shop = ShopPopup::Current();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->EquippedSkin(), nullptr);
    ASSERT_NE(shop->EquippedHat(), nullptr);
    EXPECT_EQ(hanger->skinName(), shop->EquippedSkin()->Data.SkinName);
    EXPECT_EQ(hanger->AttachmentName("hat-shop"), shop->EquippedHat()->Data.AttachmentName);
    // Without this, the comparison above would also pass with no hat on either side.
    EXPECT_NE(hanger->AttachmentName("hat-shop"), "");
    shop->ChangeHat(HatType::Hat5);
    Step();
    EXPECT_EQ(hanger->AttachmentName("hat-shop"), shop->EquippedHat()->Data.AttachmentName);
    // The line above compares two current values and would hold even if the hat had never changed;
    // this one proves that it did.
    EXPECT_EQ(shop->EquippedHat()->Data.Type, HatType::Hat5);
}

}  // namespace
}  // namespace game::test
