// The place of the folded bottom banner is kept free: an inset element's bottom sits on top of it at
// every aspect, while a backdrop that extends below still fills the screen; on the shipped screens no
// button reaches under it.
#include "game/UI/Layout/BannerInset.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/sdk/AdScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

// Checks, on a canvas built by hand and on the shipped screens, that content stays clear of the
// strip taken by the closed banner. The aspect goes into Screen::SetSize first, then the layout is
// built and run, and the resulting rects are compared with ClosedBannerHeight for the same size.
// Rects count upwards from the bottom of the screen, so a yMin at or above the banner height is
// clear of it. The screen size is shared state, hence the destructors that put 1080x1920 back.
struct Aspect {
    const char* name;
    int width, height;
};

const Aspect kAspects[] = {
    {"NineBySixteen", 1080, 1920}, {"NineByNineteenAndAHalf", 1080, 2340}, {"ThreeByFour", 1080, 1440}};

float Banner(const Aspect& a) {
    return engine::sdk::AdScreen::ClosedBannerHeight(
        {static_cast<float>(a.width), static_cast<float>(a.height)});
}

class BannerInsetAspect : public testing::TestWithParam<Aspect> {
  protected:
    ~BannerInsetAspect() override { engine::Screen::SetSize(1080, 1920); }
};

engine::RectTransform* Element(engine::Harness& h, const std::string& name, engine::Transform* parent,
                               engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size) {
    engine::SceneObject* o = h.Create(name, parent);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetPlacement(anchorMin, anchorMax, {0, 0}, size);
    return rect;
}

TEST_P(BannerInsetAspect, RaisesTheBottomEdgeAboveTheBannerAndLetsTheBackdropReachBelow) {
    const Aspect a = GetParam();
    engine::Screen::SetSize(a.width, a.height);
    engine::Harness h;
    engine::SceneObject* canvasObject = h.scene().CreateObject("Canvas", nullptr, true);
    canvasObject->AddComponent<engine::RectTransform>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    // Ratios below 0.56 match the width, the others the height: 1080/2340 is about 0.46 and gives
    // 0, while 1080/1920 (0.5625) and 1080/1440 (0.75) give 1.
    scaler->SetMatchWidthOrHeight(static_cast<float>(a.width) / a.height < 0.56f ? 0 : 1);
    canvasObject->AddComponent<engine::Canvas>();
    engine::RectTransform* screen = Element(h, "Screen", canvasObject->transform(), {0, 0}, {1, 1}, {0, 0});
    screen->gameObject()->AddComponent<BannerInset>();
    engine::RectTransform* backdrop = Element(h, "Backdrop", screen->transform(), {0, 0}, {1, 1}, {0, 0});
    // The backdrop is stretched over the raised screen, its parent, so without extendBelow its
    // bottom would stop at the top of the banner instead of at 0.
    backdrop->gameObject()->AddComponent<BannerInset>()->extendBelow = true;
    // A height of 0 collapses the rect onto its anchor, so yMin is the bottom edge of the raised
    // screen itself, whatever the pivot. The top element marks the upper edge the same way.
    engine::RectTransform* button = Element(h, "Button", screen->transform(), {0.5f, 0}, {0.5f, 0}, {200, 0});
    engine::RectTransform* top = Element(h, "Top", screen->transform(), {0.5f, 1}, {0.5f, 1}, {200, 0});
    h.scene().Awaken(canvasObject);
    h.Step();

    const float banner = Banner(a);
    EXPECT_GE(button->ScreenRect().yMin(), banner - 0.01f) << "on top of the banner";
    // The bound is 3 canvas units turned into pixels; without it an inset far too large would
    // pass.
    EXPECT_LT(button->ScreenRect().yMin(), banner + 3 * scaler->CurrentScale()) << "and not far above it";
    EXPECT_NEAR(top->ScreenRect().yMax(), a.height, 0.01f) << "the top stays where it was";
    EXPECT_NEAR(backdrop->ScreenRect().yMin(), 0, 0.01f);
    EXPECT_NEAR(backdrop->ScreenRect().yMax(), a.height, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, BannerInsetAspect, testing::ValuesIn(kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped home screen, level 1 under its controls and the win screen.
class ShippedScreensAboveTheBanner : public GameScreensTest, public testing::WithParamInterface<Aspect> {
  protected:
    ~ShippedScreensAboveTheBanner() override { engine::Screen::SetSize(1080, 1920); }
    void ExpectButtonsAbove(const char* screen) {
        const float banner = Banner(GetParam());
        int seen = 0;
        for (engine::Button* b : h().scene().FindObjectsOfType<engine::Button>()) {
            if (!b->isActiveAndEnabled()) continue;
            const engine::Rect r = engine::RectTransform::Of(*b->gameObject())->ScreenRect();
            if (r.height <= 0) continue;
            ++seen;
            EXPECT_GE(r.yMin(), banner - 0.5f) << screen << ": " << b->gameObject()->name();
        }
        // At least three buttons must have been measured, or a screen that did not open would pass
        // with nothing checked.
        EXPECT_GT(seen, 2) << screen;
    }
};

// The screens are visited in one run because the win screen needs the level that the play button
// starts. The waits let a change of screen or a pop-in end before rects are read.
TEST_P(ShippedScreensAboveTheBanner, KeepEveryButtonAboveTheFoldedBanner) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    StartOnHome();
    ExpectButtonsAbove("home");
    Press("Home/BtnPlay");
    Advance(FadeTime + 1);
    ExpectButtonsAbove("in-level controls");
    WinLevel();
    Advance(1.5f);  // the buttons have popped in
    ExpectButtonsAbove("win screen");
}

INSTANTIATE_TEST_SUITE_P(Aspects, ShippedScreensAboveTheBanner, testing::ValuesIn(kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
