// Parts of the interface that must not run into each other: texts inside the plates drawn behind them,
// buttons and labels apart, and the dimming of a popup over the whole screen. Sizes are read from the
// laid-out rectangles and from the font itself on the 1080 x 1920 test screen (one unit, one pixel).
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

constexpr float kOutline = 4;  // the widest text outline of these screens, on either side

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::string Describe(const engine::Rect& r) {
    return "[" + std::to_string(r.xMin()) + ", " + std::to_string(r.xMax()) + "] x [" +
           std::to_string(r.yMin()) + ", " + std::to_string(r.yMax()) + "]";
}

class InterfaceOverlap : public GameScreensTest {
  protected:
    engine::Rect RectOf(const std::string& path) {
        engine::SceneObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        auto* rect = o ? engine::RectTransform::Of(*o) : nullptr;
        return rect ? rect->ScreenRect() : engine::Rect{};
    }
    // The drawn width of a text, outline included.
    static float InkWidth(const engine::Text& text) {
        TTF_Font* font = engine::FontLibrary::Shared().Get(text.font(), static_cast<int>(text.fontSize()));
        EXPECT_NE(font, nullptr) << text.font();
        return font ? static_cast<float>(engine::TextLayout::Measure(font, text.text())) + 2 * kOutline : 0;
    }
    engine::Text* TextAt(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    }
};

// The title pill has round ends of half its height: the title keeps to its straight part and a little.
TEST_F(InterfaceOverlap, LevelTitlesUpToTheLastLevelStayOnTheirPill) {
    StartOnHome([] {
        SectionSettings::SetLastLevel(100);
        SectionSettings::SetCurrentLevel(100);
    });
    ASSERT_TRUE(h().PressButton("Canvas/Home/BtnPlay"));
    Advance(FadeTime);
    ASSERT_TRUE(Active("GamePlay"));
    engine::Text* title = TextAt("GamePlay/LevelLabel/Text");
    ASSERT_NE(title, nullptr);
    const engine::Rect pill = RectOf("GamePlay/LevelLabel/Back");
    for (int level : {100, 118, 144, 169, 170}) {
        controller->LoadLevel(level);
        Step();
        ASSERT_EQ(title->text(), "LEVEL " + std::to_string(level));
        EXPECT_LE(InkWidth(*title), pill.width - pill.height / 2) << title->text();
        EXPECT_LE(pill.width, RectOf("GamePlay/BtnReplay").xMin() - RectOf("GamePlay/BtnBack").xMax())
            << "the pill fits between the corner buttons";
    }
}

TEST_F(InterfaceOverlap, TheCoinCounterHoldsSevenDigitsBetweenItsCoinAndItsPlus) {
    StartOnHome([] { SectionSettings::SetNumberOfCoin(9999999); });
    engine::Text* counter = TextAt("CoinsGroup/CoinText");
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->text(), "9999999");
    const engine::Rect coin = RectOf("CoinsGroup/CoinIcon");
    const engine::Rect plus = RectOf("CoinsGroup/Plus");
    const float room = plus.xMin() - coin.xMax();
    EXPECT_LE(InkWidth(*counter), room);
    const engine::Rect text = RectOf("CoinsGroup/CoinText");
    EXPECT_GE(text.xMin(), coin.xMax() - 0.01f);
    EXPECT_LE(text.xMax(), plus.xMin() + 0.01f);
    EXPECT_FALSE(Overlap(RectOf("CoinsGroup"), RectOf("Home/SettingGroup/BtnSettings"))) << "the gear's row";
}

// Opened through the gear as a player taps it: its three buttons clear every other button of the home
// screen, and the third, tapped where it shows, opens the settings.
TEST_F(InterfaceOverlap, TheSettingsGearsButtonsClearTheHomeButtonsAndAnswerWhereTheyShow) {
    StartOnHome();
    ASSERT_TRUE(h().PressButton("Canvas/Home/SettingGroup/BtnSetting"));
    Advance(0.5f);
    const std::vector<std::string> others = {"BtnPlay",  "BtnSelectLevel", "BtnLvBonus",
                                             "BtnRoom",  "BtnShop",        "BtnDailyReward",
                                             "BtnGacha", "BtnFreeCoins",   "SettingGroup/BtnSetting",
                                             "NativeAd", "LogoArea"};
    for (const char* sub : {"BtnSound", "BtnMusic", "BtnSettings"}) {
        const engine::Rect r = RectOf(std::string("Home/SettingGroup/") + sub);
        for (const std::string& other : others) {
            const engine::Rect o = RectOf("Home/" + other);
            EXPECT_FALSE(Overlap(r, o)) << sub << " " << Describe(r) << " on " << other << " " << Describe(o);
        }
        EXPECT_FALSE(Overlap(r, RectOf("CoinsGroup"))) << sub << " on the coin counter";
    }
    h().Tap(RectOf("Home/SettingGroup/BtnSettings").Center());
    Advance(0.5f);
    EXPECT_TRUE(Active("SettingPopup"));
    EXPECT_FALSE(Active("DailyReward"));
}

TEST_F(InterfaceOverlap, TheCoinScreenDimsTheWholeScreen) {
    StartOnHome();
    ASSERT_TRUE(h().PressButton("Canvas/CoinsGroup"));
    Advance(0.5f);
    ASSERT_TRUE(Active("ShopCoinPopup"));
    const engine::Rect dim = RectOf("ShopCoinPopup/Dim");
    EXPECT_EQ(dim, (engine::Rect{0, 0, 1080, 1920}));
}

TEST_F(InterfaceOverlap, TheWinScreensNativeCardClearsItsButtonsAndTheOfferLabel) {
    Start();
    WinLevel();
    Advance(2);
    const engine::Rect card = RectOf("WinPopup/NativeAd");
    for (const char* other :
         {"BtnRewardNext", "BtnNext", "BtnReplay", "BtnHome", "BtnRoom", "BtnLvBonus", "BtnShare", "CrossAds",
          "UnlockRandomItem", "UnlockRandomItem/Label", "Frame"}) {
        const engine::Rect o = RectOf(std::string("WinPopup/") + other);
        EXPECT_FALSE(Overlap(card, o)) << Describe(card) << " on " << other << " " << Describe(o);
    }
    EXPECT_GE(card.yMin(), RectOf("WinPopup/BottomBand").yMin()) << "above the banner";
}

// The fight modes' title and its cards' titles stay inside their boxes, and the header's title clears the
// back button and the coin counter over the header's right end.
TEST_F(InterfaceOverlap, TheFightModesTitlesStayClearOfTheCoinCounterAndInsideTheirCards) {
    StartOnHome();
    ASSERT_TRUE(h().PressButton("Canvas/Home/BtnLvBonus"));
    Advance(FadeTime);
    ASSERT_TRUE(Active("GameModePopup"));
    for (const char* path : {"GameModePopup/Header/Title", "GameModePopup/BtnLevels/Face/Title",
                             "GameModePopup/BtnEndless/Face/Title"}) {
        engine::Text* title = TextAt(path);
        ASSERT_NE(title, nullptr) << path;
        EXPECT_LE(InkWidth(*title), RectOf(path).width) << title->text();
    }
    const engine::Rect header = RectOf("GameModePopup/Header/Title");
    EXPECT_FALSE(Overlap(header, RectOf("CoinsGroup"))) << Describe(header);
    EXPECT_FALSE(Overlap(header, RectOf("GameModePopup/BtnBack"))) << Describe(header);
}

}  // namespace
}  // namespace game::test
