// How often full-screen advertisements come in play as a desktop player meets them: one cool-down for
// every kind (app-open ads included), at most one between a win and the next level, none for a window
// that merely loses the keyboard, and no popup opened in the same transition as an ad. The window's
// events go through the app's own foreground tracking to the services; the player taps through the UI
// ray cast.
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ForegroundTracker.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/SdkSystem.h"
#include "engine/ui/Button.h"
#include "game/AdsManager/AdsManager.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Popup/WinPopup.h"

namespace game::test {
namespace {

struct AdOpening {
    double at = 0;  // seconds of real time
    engine::sdk::AdFormat format = engine::sdk::AdFormat::Interstitial;
};

class AdCadence : public GameScreensTest {
  protected:
    // A window event, as the app takes it.
    void Window(engine::WindowEventType type) {
        if (std::optional<bool> news = foreground_.Take(type)) sdk().NotifyFocus(*news);
    }
    // One frame, noting every full-screen ad that opens and the time each closes.
    void Frame() {
        Step();
        Note();
    }
    void Note() {
        const bool showing = AdShowing();
        const double now = engine::Time::realtimeAsDouble();
        if (showing && !showing_) openings.push_back({now, adScreen().current()->format});
        if (!showing && showing_) closings.push_back(now);
        showing_ = showing;
    }
    void Run(float seconds) {
        const double end = engine::Time::realtimeAsDouble() + seconds;
        while (engine::Time::realtimeAsDouble() < end) Frame();
    }
    // Taps a button through the ray cast, if it is there to be tapped.
    bool Tap(const std::string& path) {
        engine::SceneObject* o = Find(path);
        if (!o || !o->activeInHierarchy()) return false;
        auto* button = o->GetComponent<engine::Button>();
        if (!button || !button->enabled() || !button->IsInteractable()) return false;
        const bool pressed = h().PressButton("Canvas/" + path);
        Note();
        return pressed;
    }
    // What the player does to get past whatever is on screen after a win: a popup is closed, the room
    // left, the next level asked for.
    void GetPastTheWin() {
        for (int i = 0; i < 600 && !Active("GamePlay"); ++i) {
            if (!AdShowing()) {
                if (!Tap("RatePopup/Card/BtnClose") && !Tap("ShopUnlockItem/Card/BtnLoseIt") &&
                    !Tap("RoomPopup/BtnBack"))
                    Tap("WinPopup/BtnNext");
            }
            Frame();
        }
    }
    void CloseOfferIfOpen() {
        if (Active("ShopUnlockItem")) Tap("ShopUnlockItem/Card/BtnLoseIt");
    }
    void StartOnLevel(int level) {
        StartOnHome([level] {
            SectionSettings::SetLastLevel(level);
            SectionSettings::SetCurrentLevel(level);
        });
        ASSERT_TRUE(h().PressButton("Canvas/Home/BtnPlay"));
        Advance(FadeTime);
        ASSERT_TRUE(Active("GamePlay"));
    }
    float CoolDown() { return AdsManager::Instance()->adDuration; }

    std::vector<AdOpening> openings;
    std::vector<double> closings;

  private:
    engine::ForegroundTracker foreground_;
    bool showing_ = false;
};

// Fifteen minutes from level 4: a win every 45 s (from 40 s), and every 30 s (from 15 s) the window goes
// away for two seconds —
// twice another window takes the keyboard, the third time the window is minimised.
TEST_F(AdCadence, AFifteenMinuteSessionOfWinsAndFocusChanges) {
    StartOnLevel(4);
    const double start = engine::Time::realtimeAsDouble();
    double nextWin = start + 40, nextAway = start + 15;
    int wins = 0, aways = 0, minimised = 0, levelsStarted = 0;
    std::vector<double> levelStarts;
    std::optional<double> backAt;
    bool minimisedNow = false;
    while (engine::Time::realtimeAsDouble() - start < 15 * 60) {
        const double now = engine::Time::realtimeAsDouble();
        if (now >= nextAway && !backAt) {
            minimisedNow = ++aways % 3 == 0;
            minimised += minimisedNow;
            Window(engine::WindowEventType::FocusLost);
            if (minimisedNow) Window(engine::WindowEventType::Hidden);
            backAt = now + 2;
            nextAway += 30;
        }
        if (backAt && now >= *backAt) {
            if (minimisedNow) Window(engine::WindowEventType::Shown);
            Window(engine::WindowEventType::FocusGained);
            backAt.reset();
        }
        CloseOfferIfOpen();
        if (now >= nextWin && !AdShowing() && Active("GamePlay") && Level() && !Level()->IsWin()) {
            Level()->Win();
            ++wins;
            nextWin += 45;
            const size_t before = openings.size();
            for (int i = 0; i < 240; ++i) Frame();  // the win sequence, into the win screen
            GetPastTheWin();
            levelStarts.push_back(engine::Time::realtimeAsDouble());
            ++levelsStarted;
            EXPECT_LE(openings.size() - before, 1u) << "win " << wins << ": one full-screen ad at most";
        }
        Frame();
    }
    int appOpens = 0;
    for (const AdOpening& o : openings) appOpens += o.format == engine::sdk::AdFormat::AppOpen;
    const int count = static_cast<int>(openings.size());
    std::printf(
        "ad session: %d full-screen ads (%d app-open) in 15 minutes, %d wins, %d times away (%d minimised)\n",
        count, appOpens, wins, aways, minimised);
    RecordProperty("FullScreenAds", count);
    EXPECT_EQ(wins, 20);
    EXPECT_EQ(levelsStarted, wins);
    // One per win at most, and an app-open ad only on a return from minimised; never two inside a
    // cool-down of the last one's close.
    EXPECT_LE(count, wins + minimised);
    EXPECT_LE(appOpens, minimised);
    for (size_t i = 1; i < openings.size() && i - 1 < closings.size(); ++i)
        EXPECT_GE(openings[i].at - closings[i - 1], CoolDown() - 0.05)
            << "ad " << i << " at " << openings[i].at - start << " s";
    EXPECT_LE(count, 22) << "the bound of this session (20 measured)";
}

// The window losing the keyboard for a while is no return from the background: no app-open ad.
TEST_F(AdCadence, AWindowThatLosesTheKeyboardGetsNoAppOpenAd) {
    StartOnLevel(2);
    Run(40);
    for (int i = 0; i < 3; ++i) {
        Window(engine::WindowEventType::FocusLost);
        Run(3);
        Window(engine::WindowEventType::FocusGained);
        Run(15);
    }
    EXPECT_TRUE(openings.empty());
    Window(engine::WindowEventType::FocusLost);
    Window(engine::WindowEventType::Hidden);
    Run(3);
    Window(engine::WindowEventType::Shown);
    Window(engine::WindowEventType::FocusGained);
    Run(1);
    ASSERT_EQ(openings.size(), 1u) << "minimised and back";
    EXPECT_EQ(openings[0].format, engine::sdk::AdFormat::AppOpen);
}

// An app-open ad starts the same cool-down as an interstitial: the win that follows soon after it shows
// none, and neither does the win screen's Next.
TEST_F(AdCadence, AnAppOpenAdCountsForTheCoolDownOfTheNextWin) {
    StartOnLevel(5);
    Run(40);
    Window(engine::WindowEventType::Hidden);
    Run(2);
    Window(engine::WindowEventType::Shown);
    Run(4);
    ASSERT_EQ(openings.size(), 1u);
    ASSERT_EQ(openings[0].format, engine::sdk::AdFormat::AppOpen);
    Level()->Win();
    Run(WinScreenDelay + 1.2f);
    GetPastTheWin();
    Run(1);
    EXPECT_EQ(openings.size(), 1u) << "within the cool-down of the app-open ad";
}

// The unlock offer of the level the win screen leads to waits for a level without an ad, and the rating
// asked after level 7 waits for a win without one.
TEST_F(AdCadence, APopupNeverOpensInTheSameTransitionAsAnAd) {
    StartOnLevel(7);
    Run(40);
    Level()->Win();
    Run(WinScreenDelay);
    ASSERT_EQ(openings.size(), 1u) << "the win's interstitial";
    Run(1.5f);
    EXPECT_FALSE(Active("RatePopup")) << "not with the win's ad";
    GetPastTheWin();
    ASSERT_TRUE(Active("GamePlay"));
    Run(1);
    EXPECT_FALSE(Active("ShopUnlockItem") && AdShowing());
    CloseOfferIfOpen();
    Run(2);
    // Inside the cool-down: the next win comes without an ad, and the rating is asked then.
    Level()->Win();
    Run(WinScreenDelay + 1);
    EXPECT_EQ(openings.size(), 1u);
    EXPECT_TRUE(Active("RatePopup"));
}

}  // namespace
}  // namespace game::test
