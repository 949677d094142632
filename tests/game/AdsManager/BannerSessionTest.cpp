// Ten minutes of the puzzle loop as a player plays it (each level won with its stored fling, now and then
// a replay or a trip home), watched frame by frame: the collapsible banner is open less than 5% of the
// time, and no button and no part of the playfield is ever under the folded banner.
#include <cstdio>
#include <set>
#include <string>

#include "engine/render/Camera.h"
#include "engine/sdk/AdScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/Level/WinningFling.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

class BannerSession : public GameScreensTest {
  protected:
    static constexpr float kSessionSeconds = 600;

    void Frame() {
        Step();
        seconds += h().frameTime();
        ++frames;
        if (adScreen().anyBannerOpened()) ++openFrames;
        const float banner = engine::sdk::AdScreen::ClosedBannerHeight({1080, 1920});
        for (engine::Button* button : h().scene().FindObjectsOfType<engine::Button>()) {
            if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
            const engine::RectTransform* rect = engine::RectTransform::Of(*button->gameObject());
            if (!rect || rect->ScreenRect().height <= 0) continue;
            // What a mask (a scrolling list's viewport) clips away is neither seen nor tapped.
            float visibleBottom = rect->ScreenRect().yMin(), visibleTop = rect->ScreenRect().yMax();
            for (engine::Transform* t = button->transform()->parent(); t; t = t->parent())
                if (t->gameObject()->GetComponent<engine::RectMask>())
                    if (const auto* clip = engine::RectTransform::Of(*t->gameObject())) {
                        visibleBottom = std::max(visibleBottom, clip->ScreenRect().yMin());
                        visibleTop = std::min(visibleTop, clip->ScreenRect().yMax());
                    }
            if (visibleTop > visibleBottom && visibleBottom < banner - 0.5f)
                underBanner.insert(button->gameObject()->name());
        }
        if (engine::Camera* camera = engine::Camera::main(); camera && camera->pixelRect().y < banner - 0.5f)
            ++playfieldUnder;
    }
    void Wait(float s) {
        for (float t = 0; t < s; t += h().frameTime()) Frame();
    }
    void Tap(const std::string& path) {
        Press(path);
        Wait(FadeTime + 0.5f);
    }
    engine::Vec2 ToScreen(engine::Vec2 world) {
        engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // The level's stored winning fling, as a finger makes it; the win screen follows the break.
    void PlayLevel() {
        const WinningFling* fling = flings ? flings->Find(controller->currentLevelID) : nullptr;
        if (fling && Level()->transform()->Find(fling->grab)) {
            Wait(fling->settle);
            h().PointerDown(ToScreen(fling->press));
            Frame();
            for (float t = 0; t < fling->seconds; t += h().frameTime()) {
                h().PointerMove(ToScreen(fling->FingerAt(t / fling->seconds)));
                Frame();
            }
            Wait(fling->hold);
            h().PointerUp();
        }
        for (float t = 0; t < 8 && !Active("WinPopup"); t += h().frameTime()) Frame();
        if (!Active("WinPopup") && Level() && !Level()->IsWin()) {
            ++forcedWins;  // a fling that missed this time: the break comes from the level itself
            Level()->Win();
        }
    }

    std::shared_ptr<const WinningFlings> flings = WinningFlings::Load();
    float seconds = 0;
    long frames = 0, openFrames = 0, playfieldUnder = 0;
    int wins = 0, forcedWins = 0;
    std::set<std::string> underBanner;
};

TEST_F(BannerSession, TenMinutesKeepTheOpenBannerRareAndEveryButtonAboveTheFoldedOne) {
    Start();
    while (seconds < kSessionSeconds) {
        if (AdShowing()) {
            Frame();
        } else if (Active("RoomPopup")) {
            Tap("RoomPopup/BtnBack");
        } else if (Active("WinPopup")) {
            ++wins;
            Wait(1.2f);  // the next button wakes after a second
            if (wins % 7 == 0) {
                Tap("WinPopup/BtnHome");
            } else if (wins % 5 == 0) {
                Tap("WinPopup/BtnReplay");
            } else {
                Tap("WinPopup/BtnNext");
            }
        } else if (Active("ListLevel")) {
            Tap("ListLevel/BtnBack");
        } else if (Active("Home")) {
            Tap("Home/BtnPlay");
        } else if (Active("GamePlay") && Level() && !Level()->IsWin()) {
            PlayLevel();
        } else {
            Frame();
        }
    }
    const double openShare = static_cast<double>(openFrames) / static_cast<double>(frames);
    std::printf(
        "banner session: %.0f s, %d wins (%d forced), open banner %.2f%% of frames, %zu buttons and "
        "%ld playfield frames under the folded banner\n",
        seconds, wins, forcedWins, 100 * openShare, underBanner.size(), playfieldUnder);
    RecordProperty("openBannerPercent", std::to_string(100 * openShare));
    RecordProperty("wins", wins);
    EXPECT_GT(wins, 20) << "the session went through the loop";
    EXPECT_GT(openFrames, 0) << "the collapsible banner did open now and then";
    EXPECT_LT(openShare, 0.05);
    for (const std::string& name : underBanner) ADD_FAILURE() << name << " was under the folded banner";
    EXPECT_EQ(playfieldUnder, 0);
}

}  // namespace
}  // namespace game::test
