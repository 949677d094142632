// Every screen a player goes to runs its steady frames without a heap allocation, drawn or not: the
// shipped game scene with its SDK stand-ins, each screen opened as a player opens it, a second to settle,
// then frames counted. Drawn frames draw on a software backend given to the render pass as the window's
// screen (the window's backend takes the same path above the backend); they are counted after a few warm
// frames, in which caches of geometry, glyph runs and textures fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/Allocation/AllocationCounter.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/FightScreensFixture.h"

namespace game::test {
namespace {

// A level's music takes over from the home screen's within its first second.
constexpr float SettleSeconds = 1.5f;
constexpr int MeasuredFrames = 120;
constexpr int WarmDrawnFrames = 30;
constexpr int MeasuredDrawnFrames = 30;

class ScreenFrames;

struct ScreenCase {
    using Action = std::function<void(ScreenFrames&)>;
    ScreenCase(const char* name, Action open, Action frame = {}, float settle = SettleSeconds,
               int frames = MeasuredFrames)
        : name(name), open(std::move(open)), frame(std::move(frame)), settle(settle), frames(frames) {}

    const char* name;
    // Opens the screen as a player would, from a fresh start on the home screen.
    Action open;
    // One frame of what the player does there (a scroll, a held drag…); none: the player waits.
    Action frame;
    // How long the screen settles, doing what the player does there, before frames are counted, and how
    // many are (the gacha's strip spins for two seconds only).
    float settle;
    int frames;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

class ScreenFrames : public FightScreensTest, public testing::WithParamInterface<ScreenCase> {
  public:
    using FightScreensTest::CountdownTime;
    using GameScreensTest::Advance;
    using GameScreensTest::FadeTime;
    using GameScreensTest::Press;
    using GameScreensTest::WinLevel;

    void OpenFrom(const std::string& button) {
        Press(button);
        Advance(FadeTime + 0.2f);
    }
    void OpenShopTab(const std::string& tab) {
        OpenFrom("Home/BtnShop");
        auto* toggle = Find("ShopPopup/Card/" + tab)->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle, nullptr) << tab;
        toggle->SetIsOn(true);
        Step();
    }
    void OpenLevel(int n) {
        controller->LoadLevel(n);
        Step();
        ASSERT_NE(Level(), nullptr);
    }
    // Holds the ragdoll's torso and pulls it round in a slow circle, never letting go.
    void HoldFling() {
        engine::Camera* camera = engine::Camera::main();
        engine::Transform* torso = Level() ? Level()->transform()->Find("Ragdoll/Torso") : nullptr;
        ASSERT_TRUE(camera && torso);
        engine::Vec3 s = camera->WorldToScreenPoint(torso->position());
        h().PointerDown({s.x, s.y});
        Step();
        grab_ = {s.x, s.y};
    }
    void MoveFling() {
        ++flingFrame_;
        float angle = static_cast<float>(flingFrame_) * 0.05f;
        h().PointerMove(grab_ + engine::Vec2{std::cos(angle), std::sin(angle)} * 150.f);
        Step();
    }
    // The level list gliding down and back up, as a brisk fling of the finger leaves it.
    void ScrollList() {
        engine::RecyclingListView* view = ui->listLevel->scroller.get();
        const float position = view->scrollPosition();
        if (position >= view->scrollSize() - 1) direction_ = -1;
        if (position <= 1) direction_ = 1;
        view->scrollRect()->SetVelocity({0, direction_ * 3000.f});
        Step();
    }
    void SpinGacha() {
        OpenFrom("Home/BtnGacha");
        Press("GachaPopup/Card/PanelStart/BtnSpin");
        WatchAd();
        ASSERT_TRUE(Active("GachaPopup/Card/PanelCaseSimulor"));
    }

    void Open() {
        StartOnHome();
        GetParam().open(*this);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) GetParam().frame ? GetParam().frame(*this) : Step();
    }
    // Draws every frame from now on onto a software screen of the window's size.
    void Draw() { h().scene().System<engine::RenderSystem>().SetScreen(&backend_); }
    ~ScreenFrames() override {
        if (UIController::instance) h().scene().System<engine::RenderSystem>().SetScreen(nullptr);
    }

  private:
    engine::SoftwareBackend backend_{540, 960};
    engine::Vec2 grab_;
    int flingFrame_ = 0;
    float direction_ = 1;
};

TEST_P(ScreenFrames, SteadyFramesAllocateNothing) {
    Open();
    Frames(static_cast<int>(GetParam().settle / h().frameTime()));
    EXPECT_EQ(AllocationsDuring([&] { Frames(GetParam().frames); }), 0);
}

TEST_P(ScreenFrames, DrawnFramesAllocateNothingOnceWarm) {
    Open();
    Draw();
    Frames(std::max(WarmDrawnFrames, static_cast<int>(GetParam().settle / h().frameTime())));
    EXPECT_EQ(AllocationsDuring([&] { Frames(MeasuredDrawnFrames); }), 0);
}

const ScreenCase kScreens[] = {
    {"Home", [](ScreenFrames&) {}},
    {"LevelOne", [](ScreenFrames& s) { s.OpenLevel(1); }},
    {"LevelOneFling", [](ScreenFrames& s) { s.OpenLevel(1), s.HoldFling(); },
     [](ScreenFrames& s) { s.MoveFling(); }},
    {"LevelOneWon", [](ScreenFrames& s) { s.OpenLevel(1), s.WinLevel(); }},
    {"LevelLast", [](ScreenFrames& s) { s.OpenLevel(170); }},
    // Down to the end and back first: every row the list will need is made.
    {"LevelListScrolling", [](ScreenFrames& s) { s.OpenFrom("Home/BtnSelectLevel"); },
     [](ScreenFrames& s) { s.ScrollList(); }, 15},
    {"ShopLines", [](ScreenFrames& s) { s.OpenShopTab("TabLines"); }},
    {"ShopSkins", [](ScreenFrames& s) { s.OpenShopTab("TabSkins"); }},
    {"ShopHats", [](ScreenFrames& s) { s.OpenShopTab("TabHats"); }},
    {"DailyReward", [](ScreenFrames& s) { s.OpenFrom("Home/BtnDailyReward"); }},
    {"GachaSpinning", [](ScreenFrames& s) { s.SpinGacha(); }, {}, 1.05f, 45},
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFrames, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
