// What a desktop player is told or shown where a phone would have its own answer: where a shared picture
// went, the store page opened for a rating, why a rewarded ad closed early paid nothing, and an ending
// after the last level. The player taps through the UI ray cast.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/testing/LookFile.h"
#include "game/RateController/RateController.h"
#include "game/UI/Popup/EndingPopup.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Popup/Toast.h"
#include "game/Utils/ImageCapturing.h"

namespace game::test {
namespace {

class DesktopFeedback : public GameScreensTest {
  protected:
    void Tap(const std::string& path) { ASSERT_TRUE(h().PressButton("Canvas/" + path)) << path; }
    std::string ToastLine() {
        if (!Active("Toast")) return "";
        return ui->toast->label->text();
    }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text(); }
};

TEST_F(DesktopFeedback, SharingSaysWhereThePictureWent) {
    Start();
    WinLevel();
    Advance(1.5f);
    EXPECT_EQ(ToastLine(), "");
    Tap("WinPopup/BtnShare");
    Advance(0.2f);
    const std::string path = ImageCapturing::SharedImagePath();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(ToastLine(), "Picture saved to " + path);
    Advance(Toast::kShowSeconds + 0.1f);
    EXPECT_EQ(ToastLine(), "") << "gone after a while";
}

// The stand-in keeps every address; a window run hands it to the system's browser as well, which a test
// stands in for here (no browser ever starts from a test).
TEST_F(DesktopFeedback, RateOpensTheStorePageThroughTheSystemsBrowser) {
    std::vector<std::string> browser;
    engine::sdk::UrlOpener::SetSystemOpener([&browser](const std::string& url) {
        browser.push_back(url);
        return true;
    });
    engine::sdk::UrlOpener::ClearOpened();
    StartOnHome();
    RateController::instance->ShowRatePopup();
    Advance(1);
    ASSERT_TRUE(Active("RatePopup"));
    Tap("RatePopup/Card/Stars/Star5");
    Tap("RatePopup/Card/BtnRateArea/BtnRate");
    Advance(0.2f);
    engine::sdk::UrlOpener::SetSystemOpener({});
    ASSERT_EQ(engine::sdk::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(browser, engine::sdk::UrlOpener::Opened());
    EXPECT_NE(browser.front().find("http"), std::string::npos);
}

TEST_F(DesktopFeedback, ARewardedAdClosedEarlySaysWhyNothingWasPaid) {
    Start();
    Advance(2);  // the advertisements are loaded
    WinLevel();
    Tap("WinPopup/BtnRewardNext");
    CloseAdEarly();
    Advance(1);
    EXPECT_EQ(ToastLine(), "Watch to the end to get the reward");
    EXPECT_TRUE(Active("WinPopup"));
    Advance(Toast::kShowSeconds);
    ASSERT_EQ(ToastLine(), "");
    Tap("WinPopup/BtnRewardNext");
    WatchAd();
    Advance(2);
    EXPECT_EQ(ToastLine(), "") << "watched to the end";
}

struct EndingWay {
    const char* button;
    const char* screen;
};

class Ending : public DesktopFeedback, public testing::WithParamInterface<EndingWay> {};

TEST_P(Ending, AfterTheLastLevelTheEndingLeadsOn) {
    Start([] {
        SectionSettings::SetNumberOfCoin(120);  // short of a room visit
        RateController::SetHasRate(true);       // no rating asked on top
    });
    const int last = SectionSettings::TotalLevel();
    SectionSettings::SetLastLevel(last);
    controller->currentLevelID = last;
    WinLevel();
    Advance(1.1f);
    Tap("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime + 0.1f);
    ASSERT_TRUE(Active("EndingPopup"));
    EXPECT_FALSE(Active("ListLevel")) << "the ending comes before the list";
    EXPECT_EQ(TextOf("EndingPopup/Card/Done"), "All " + std::to_string(last) + " levels done!");
    EXPECT_EQ(TextOf("EndingPopup/Card/Coins/Amount"), std::to_string(SectionSettings::NumberOfCoin()));
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 170) << "the last win's coins are in";
    Advance(FadeTime);  // the cover lifts
    h().scene().System<engine::RenderSystem>().RequestCapture(
        engine::test::LookFile("ragfling_ending.png").string());  // for a person to look at
    Tap(std::string("EndingPopup/Card/") + GetParam().button);
    Advance(FadeTime + 0.1f);
    EXPECT_FALSE(Active("EndingPopup"));
    EXPECT_TRUE(Active(GetParam().screen));
    EXPECT_EQ(controller->currentLevelID, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, Ending,
                         testing::Values(EndingWay{"BtnFights", "GameModePopup"},
                                         EndingWay{"BtnLevels", "ListLevel"}),
                         [](const auto& info) { return std::string(info.param.button).substr(3); });

}  // namespace
}  // namespace game::test
