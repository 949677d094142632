// What a player sees of the gacha, drawn headless into the temporary folder for a person to look at: the
// start panel with the odds, the strip mid-spin and stopped, and both result panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "engine/core/Screen.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/LookFile.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/Gacha/GachaController.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

class GachaLook : public GameScreensTest {
  protected:
    ~GachaLook() override { engine::Screen::SetSize(1080, 1920); }
    void SaveFrame(const std::string& name) {
        const std::string file = (engine::test::LookFile("ragfling_" + name + ".png")).string();
        EXPECT_TRUE(engine::ImageIO::SavePng(file, h().scene().System<engine::RenderSystem>().RenderImage(
                                                       engine::Screen::width(), engine::Screen::height())))
            << name;
    }
    void Only(int index) {
        auto& pieces = ui->gachaPopup->gachaController->wheelPieces;
        for (size_t i = 0; i < pieces.size(); ++i)
            pieces[i].chance = static_cast<int>(i) == index ? 100.f : 0.f;
    }
    void SpinFor(int piece, const std::string& name) {
        StartOnHome();
        Press("Home/BtnGacha");
        Advance(0.6f);
        Only(piece);
        Press("GachaPopup/Card/PanelStart/BtnSpin");
        WatchAd();
        Advance(0.9f);
        SaveFrame(name + "_midspin");
        Advance(GachaController::kSpinDuration - 0.9f + 0.1f);
        SaveFrame(name + "_stopped");
        Advance(GachaPopup::kHighlightTime + 0.7f);
        SaveFrame(name + "_result");
    }
};

TEST_F(GachaLook, TheStartPanelWithEveryPrizeAndItsOdds) {
    StartOnHome();
    Press("Home/BtnGacha");
    Advance(0.6f);
    SaveFrame("gacha_start");
}

// A hat the player owns already reads "OWNED" among the prizes; the other odds grow.
TEST_F(GachaLook, TheStartPanelWithAnOwnedHat) {
    StartOnHome();
    const HatType hat = ui->gachaPopup->gachaController->wheelPieces[7].rewardGacha->_shopHatItem.Type;
    ShopPopup::Current()->ChangeHat(hat);
    Press("Home/BtnGacha");
    Advance(0.6f);
    SaveFrame("gacha_start_owned");
}

TEST_F(GachaLook, ACoinSpin) {
    SpinFor(6, "gacha_coin");
}

TEST_F(GachaLook, AHatSpin) {
    SpinFor(7, "gacha_hat");
}

TEST_F(GachaLook, ALineSpin) {
    SpinFor(9, "gacha_line");
}

// The long and the wide phone: the gacha and the daily reward keep their buttons above the banner.
struct Aspect {
    int width, height;
    const char* name;
};

class GachaLookAspects : public GachaLook, public testing::WithParamInterface<Aspect> {};

TEST_P(GachaLookAspects, TheRewardScreens) {
    const Aspect& a = GetParam();
    engine::Screen::SetSize(a.width, a.height);
    StartOnHome();
    Press("Home/BtnGacha");
    Advance(0.6f);
    SaveFrame(std::string("gacha_start_") + a.name);
    ui->gachaPopup->OnClose();
    Press("Home/BtnDailyReward");
    Advance(1);
    SaveFrame(std::string("daily_") + a.name);
}

INSTANTIATE_TEST_SUITE_P(OtherAspects, GachaLookAspects,
                         testing::Values(Aspect{1080, 2340, "tall"}, Aspect{1440, 1920, "wide"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
