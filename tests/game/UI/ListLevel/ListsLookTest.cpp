// What a player sees of the level lists, the settings and rating popups, a coin flight and the coin
// screen: headless screenshots (kept in the temporary folder for a person to look at) with a few
// colours checked where the parts belong.
#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/LookFile.h"
#include "game/RateController/RateController.h"
#include "game/UI/ListLevel/LevelListFixture.h"

namespace game::test {
namespace {

class ListsLook : public LevelListTest {
  protected:
    engine::Image Shoot(const std::string& name) {
        std::filesystem::path path = engine::test::LookFile("ragfling_" + name + ".png");
        h().scene().System<engine::RenderSystem>().RequestCapture(path.string());
        Step();
        engine::Image shot;
        EXPECT_TRUE(engine::ImageIO::LoadPng(path.string(), shot)) << path;
        return shot;
    }
    static engine::Rgba8 At(const engine::Image& shot, int x, int y) {
        return shot.At(x, shot.height() - 1 - y);
    }
    int Errors() {
        int n = 0;
        for (const auto& line : log().Lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }
    static constexpr engine::Rgba8 Play{0xff, 0xb2, 0x3e, 255}, Pass{0x5f, 0xd0, 0x8a, 255},
        Locked{0xb9, 0xc3, 0xd3, 255};
};

TEST_F(ListsLook, ThePuzzleListAtTheTopAroundLevelEightyAndAtTheEnd) {
    StartOnHome([] {
        SectionSettings::SetLastLevel(5);
        SectionSettings::SetCurrentLevel(5);
    });
    Press("Home/BtnSelectLevel");
    Advance(1.2f);
    engine::Image top = Shoot("list_top");
    EXPECT_EQ(Errors(), 0);
    // Level 5, the level to play, is the middle tile of the second row.
    LevelCellView* five = Cell(List(), 5);
    engine::Rect tile = five->bgImage->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_EQ(At(top, static_cast<int>(tile.x + 20), static_cast<int>(tile.y + tile.height / 2)), Play);

    Scroller(List())->JumpToDataIndex(26, 0.5f, 0.5f, true);
    Step();
    Shoot("list_80");
    Scroller(List())->JumpToDataIndex(57, 1, 1, true);
    Step();
    Shoot("list_end");
}

TEST_F(ListsLook, TheBonusList) {
    StartOnHome([] { SectionSettings::SetCurrentLevelBonusID(5); });
    Bonus()->OnOpen(false, false);
    Advance(0.5f);
    Shoot("list_bonus");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ListsLook, TheSettingsAndRatingPopups) {
    StartOnHome();
    Press("Home/SettingGroup/BtnSettings");
    Advance(0.3f);
    Shoot("settings");
    Press("SettingPopup/Card/BtnClose");
    Advance(0.3f);
    controller->currentLevelID = 7;
    RateController::instance->CheckRateStatus();
    Advance(1.2f);
    RateController::instance->ratePopup->_stars[3]->OnClick();
    Advance(0.2f);
    Shoot("rating");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ListsLook, ACoinFlightInMidAirAndTheCoinScreen) {
    StartOnHome();
    Press("CoinsGroup");
    Advance(0.5f);
    Shoot("coin_screen");
    ui->StartFlyViewCoin(Find("ShopCoinPopup/Card/BtnFreeAds")->transform()->position(), 50, {});
    Advance(0.35f);
    Shoot("coin_flight");
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace game::test
