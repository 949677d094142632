/*
 * Plays simulated ads on a test scene and checks their callbacks, drawing and hold on the pointer.
 * Tests show ads through the scene's AdScreen, move time on with the harness and then read an
 * Outcome, the screen's state, the game's InputSystem or a rendered image. Full-screen ads report
 * through callbacks that Rewarded() ties to an Outcome. Banners are told apart by a number and
 * native cards by a string, and each is shown or hidden through that key.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// Counts instead of flags, so a callback that fires twice is noticed.
struct Outcome {
    int rewards = 0, closes = 0;
    bool watched = false;
};

// Builds a rewarded ad that lasts the given seconds; closeAfter, if set, makes the viewer close it
// at that time. The callbacks keep a reference to out, so it has to stay alive for as long as they
// can be called.
FullScreenAd Rewarded(Outcome& out, double seconds, std::optional<double> closeAfter = std::nullopt) {
    FullScreenAd ad;
    ad.network = "Test Network";
    ad.format = AdFormat::Rewarded;
    ad.seconds = seconds;
    ad.closeAfter = closeAfter;
    ad.onRewarded = [&out] { ++out.rewards; };
    ad.onClosed = [&out](bool watched) {
        ++out.closes;
        out.watched = watched;
    };
    return ad;
}

// Reads the screen size at each call, since a test may change it.
Vec2 CloseButton() {
    return AdScreen::CloseButtonCenter(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

TEST(AdScreen, RewardedPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        std::optional<double> viewerCloses;
        bool tapClose;
        int rewards;
    };
    const Case cases[] = {
        {"watched", std::nullopt, false, 1},
        {"viewer closes at 1 s", 1.0, false, 0},
        {"close button tapped", std::nullopt, true, 0},
    };
    for (const Case& c : cases) {
        test::SdkScene scene;
        AdScreen& screen = scene.sdk().adScreen();
        Outcome out;
        ASSERT_TRUE(screen.ShowFullScreen(Rewarded(out, 3, c.viewerCloses)));
        // Taps at about 0.5 s, well before the ad's 3 s are over, so the reward must not be paid.
        if (c.tapClose) {
            scene.harness.Advance(0.5f);
            scene.harness.Tap(CloseButton());
        }
        // Runs past the ad's full length in all three cases, so a late reward or a second close
        // would show up in the counts.
        scene.harness.Advance(3.5f);
        EXPECT_FALSE(screen.fullScreenShowing()) << c.name;
        EXPECT_EQ(out.closes, 1) << c.name;
        EXPECT_EQ(out.rewards, c.rewards) << c.name;
        EXPECT_EQ(out.watched, c.rewards == 1) << c.name;
    }
}

// The refusal is told by the false return value: the second ad's onClosed is not called, so a
// caller cannot wait for it.
TEST(AdScreen, OnlyOneFullScreenAdAtATime) {
    test::SdkScene scene;
    Outcome a, b;
    EXPECT_TRUE(scene.sdk().adScreen().ShowFullScreen(Rewarded(a, 1)));
    EXPECT_FALSE(scene.sdk().adScreen().ShowFullScreen(Rewarded(b, 1)));
    scene.harness.Advance(1.1f);
    EXPECT_EQ(a.closes, 1);
    EXPECT_EQ(b.closes, 0);
}

TEST(AdScreen, TheAdTakesThePointerButNeverLeavesAPressHanging) {
    test::SdkScene scene;
    InputSystem& input = scene.harness.scene().System<InputSystem>();
    // This press belongs to the game because it comes before the ad. Its release must still get
    // through, or the game would see the pointer held for as long as the ad runs.
    scene.harness.PointerDown({100, 100});
    scene.harness.Step();
    ASSERT_TRUE(input.pointerHeld());
    Outcome out;
    scene.sdk().adScreen().ShowFullScreen(Rewarded(out, 5));
    scene.harness.PointerUp();
    scene.harness.Step();
    EXPECT_FALSE(input.pointerHeld()) << "the press made before the ad is still released";
    // A press that starts while the ad is up never reaches the game, neither as a new press nor as
    // a held one.
    scene.harness.PointerDown({200, 200});
    scene.harness.Step();
    EXPECT_FALSE(input.pointerDown());
    EXPECT_FALSE(input.pointerHeld());
    scene.harness.PointerUp();
    // Together with the frames already run, this takes the ad past its 5 s, so the next press is
    // the game's again.
    scene.harness.Advance(5);
    scene.harness.PointerDown({200, 200});
    scene.harness.Step();
    EXPECT_TRUE(input.pointerDown()) << "the game has the pointer back once the ad is gone";
}

TEST(AdScreen, DrawsTheAdOverTheGameWithItsNetworkName) {
    test::SdkScene scene;
    Screen::SetSize(270, 480);
    RenderSystem& render = scene.harness.scene().System<RenderSystem>();
    Image before = render.RenderImage();
    scene.sdk().adScreen().ShowBanner(1, BannerAd{"Banner Network", Color::White(), true});
    Image banner = render.RenderImage();
    Outcome out;
    scene.sdk().adScreen().ShowFullScreen(Rewarded(out, 5));
    Image during = render.RenderImage();
    // The screen size is shared static state, so it is put back here. The images keep their own
    // sizes, which the checks below use.
    Screen::SetSize(1080, 1920);
    // Image rows and pointer y run in opposite directions: the banner is found near the highest
    // row here, but at a small y such as 40 when it is touched.
    EXPECT_EQ(banner.At(2, banner.height() - 2), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(banner.At(2, 2), before.At(2, 2));
    // The card covers the whole screen, banner included, in the rewarded colour.
    Rgba8 middle = during.At(during.width() / 2, during.height() / 4);
    EXPECT_NE(middle, before.At(before.width() / 2, before.height() / 4));
    EXPECT_GT(middle.b, middle.g);
    // The banner's corner now matches the opposite corner, so no white shows through the card.
    EXPECT_EQ(during.At(2, during.height() - 2), during.At(2, 2));
}

TEST(AdScreen, CollapsibleBannerFoldsDownAfterAFewSeconds) {
    test::SdkScene scene;
    AdScreen& screen = scene.sdk().adScreen();
    screen.ShowBanner(4, BannerAd{"B", Color::White(), true});
    EXPECT_FALSE(screen.bannerCollapsed(4));
    // The extra 0.1 s steps clearly past the limit instead of landing on it.
    scene.harness.Advance(static_cast<float>(AdScreen::kCollapseSeconds) + 0.1f);
    EXPECT_TRUE(screen.bannerCollapsed(4));
    screen.HideBanner(4);
    EXPECT_FALSE(screen.bannerShowing(4));
}

// The minute counts from the last banner that really opened, at 0 s. The reloads come at about 5,
// 20 and 35 s and stay folded without restarting the count, so the banner at about 61 s opens.
TEST(AdScreen, CollapsibleBannersOpenAtMostOnceAMinute) {
    test::SdkScene scene;
    AdScreen& screen = scene.sdk().adScreen();
    screen.ShowBanner(4, BannerAd{"B", Color::White(), true});
    EXPECT_TRUE(screen.anyBannerOpened());
    scene.harness.Advance(5);
    EXPECT_FALSE(screen.anyBannerOpened());
    // Reloads every few seconds: each fresh banner comes folded until a minute has passed.
    for (int reload = 0; reload < 3; ++reload) {
        screen.ShowBanner(5 + reload, BannerAd{"B", Color::White(), true});
        EXPECT_TRUE(screen.bannerCollapsed(5 + reload)) << reload;
        screen.HideBanner(5 + reload);
        scene.harness.Advance(15);
    }
    scene.harness.Advance(11);
    screen.ShowBanner(9, BannerAd{"B", Color::White(), true});
    EXPECT_FALSE(screen.bannerCollapsed(9)) << "a minute after the last one opened";
    EXPECT_TRUE(screen.anyBannerOpened());
    EXPECT_FLOAT_EQ(AdScreen::ClosedBannerHeight({1080, 1920}), 169);
}

// Whoever lies under the pointer at the press owns the whole touch until its release, wherever it
// moves in between.
TEST(AdScreen, ATouchThatStartsOnABannerOrCardIsTheirsOneFromTheGameMayCrossThem) {
    test::SdkScene scene;
    InputSystem& input = scene.harness.scene().System<InputSystem>();
    AdScreen& screen = scene.sdk().adScreen();
    screen.ShowBanner(4, BannerAd{"B", Color::White(), true});
    // The card spans x 100 to 400 and y 1200 to 1320, so onCard is its centre.
    screen.ShowNativeCard("card", {100, 1200, 300, 120}, "N", "");
    const Vec2 onBanner{540, 40}, onCard{250, 1260}, inGame{540, 960};

    scene.harness.PointerDown(onBanner);
    scene.harness.Step();
    EXPECT_FALSE(input.pointerHeld()) << "the banner's";
    EXPECT_TRUE(screen.bannerCollapsed(4)) << "a tap folds the opened collapsible banner";
    // Leaving the banner does not hand the touch over: the release over the game stays hidden from
    // it.
    scene.harness.PointerMove(inGame);
    scene.harness.PointerUp();
    scene.harness.Step(2);
    EXPECT_FALSE(input.pointerUp());

    scene.harness.PointerDown(onCard);
    scene.harness.Step();
    EXPECT_FALSE(input.pointerHeld()) << "the card's";
    scene.harness.PointerUp();
    scene.harness.Step();

    scene.harness.PointerDown(inGame);
    scene.harness.Step();
    EXPECT_TRUE(input.pointerDown());
    // The reverse case: a touch that began in the game keeps reporting its position and its
    // release while over the banner.
    scene.harness.PointerMove(onBanner);
    scene.harness.Step();
    EXPECT_TRUE(input.pointerHeld()) << "a drag from the game crosses the banner";
    EXPECT_EQ(input.pointerPosition(), onBanner);
    scene.harness.PointerUp();
    scene.harness.Step();
    EXPECT_TRUE(input.pointerUp());
}

}  // namespace
