#pragma once
// The test advertisements, drawn by the engine over the game: one full-screen ad at a time (interstitial,
// rewarded or app-open) with its network's name, a countdown and a close button; bottom banners (a
// collapsible one opens tall and folds down); small cards in native slots. While a full-screen ad is up it
// takes the pointer: a tap on its close button ends it early.
//
// A full-screen ad runs for its length in real time and then closes itself; a rewarded one pays only when
// it reaches the end. Headless the same happens, or the viewer scripted by the sandbox closes it early.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ScreenOverlay.h"

namespace engine::sdk {

enum class AdFormat { Interstitial, Rewarded, AppOpen };

struct FullScreenAd {
    std::string network;  // drawn on the card
    AdFormat format = AdFormat::Interstitial;
    double seconds = 5;
    std::optional<double> closeAfter;  // the viewer closes it this long after it opened
    std::function<void()> onOpened;
    std::function<void()> onRewarded;            // rewarded, watched to the end: before onClosed
    std::function<void(bool watched)> onClosed;  // watched: it reached its end
};

struct BannerAd {
    std::string network;
    Color background{0.93f, 0.93f, 0.95f, 1};
    // Opens kExpandedScale times as tall and folds down after kCollapseSeconds; as real networks pace
    // them, it opens at most once every kExpandEverySeconds, and is shown folded in between.
    bool collapsible = false;
};

class AdScreen final : public ScreenOverlay {
  public:
    static constexpr int kOverlayOrder = 1000;  // above the game's interface
    static constexpr double kCollapseSeconds = 3;
    // Twice as tall: open, it still leaves the screens' main buttons above it.
    static constexpr float kExpandedScale = 2;
    static constexpr double kExpandEverySeconds = 60;
    // The height of a folded banner on a screen of this size (the adaptive size at full width).
    static float ClosedBannerHeight(Vec2 screen);

    int overlayOrder() const override { return kOverlayOrder; }

    // False (nothing changes) when a full-screen ad is already up.
    bool ShowFullScreen(FullScreenAd ad);
    bool fullScreenShowing() const { return current_.has_value(); }
    const FullScreenAd* current() const { return current_ ? &current_->ad : nullptr; }
    double remainingSeconds() const;
    // Rewarded ads that reached their end (each one pays once).
    long rewardedCompletions() const { return rewardedCompletions_; }
    // Same as a tap on the close button.
    void CloseFullScreen();

    // Banners by owner id; showing again replaces that owner's banner.
    void ShowBanner(int owner, BannerAd banner);
    void HideBanner(int owner);
    bool bannerShowing(int owner) const;
    bool bannerCollapsed(int owner) const;
    // Some collapsible banner is open (taller than a folded one) now.
    bool anyBannerOpened() const;

    // Native cards by slot name, in screen pixels (origin bottom left).
    void ShowNativeCard(const std::string& slot, Rect screenRect, std::string network, std::string headline);
    void HideNativeCard(const std::string& slot);
    bool nativeCardShowing(const std::string& slot) const;

    // A tool of an SDK (debugger, test suite, inspector): a full-screen panel until its close button.
    void ShowToolPanel(std::string title, std::function<void()> onClosed);
    bool toolPanelShowing() const { return tool_.has_value(); }

    // Advances the countdowns; ends ads that are due. Called once per frame by the SDK system.
    void Advance(double realSeconds);
    // The input system's pointer filter: true while the pointer belongs to an ad or a tool panel. Banners
    // and native cards are views of their own over the game: a touch that starts on one is theirs (a tap
    // on an opened collapsible banner folds it); one that starts in the game may cross them.
    bool FilterPointer(PointerPhase phase, Vec2 position);

    void DrawOverlay(Canvas2D& canvas) override;
    // The close button of the full-screen ad on a screen of this size.
    static Vec2 CloseButtonCenter(Vec2 screen);
    static float CloseButtonRadius(Vec2 screen);

  private:
    struct Running {
        FullScreenAd ad;
        double elapsed = 0;
    };
    struct Banner {
        int owner;
        BannerAd ad;
        double shownFor = 0;
        std::string label;  // what it shows, made once
    };
    struct NativeCard {
        std::string slot;
        Rect rect;
        std::string network, headline;
    };
    struct Tool {
        std::string title;
        std::function<void()> onClosed;
    };
    void Finish(bool watched);
    // A collapsible banner in its first seconds, before it folds down.
    static bool Opened(const Banner& banner);
    // Bottom up, as drawn: each banner's rectangle on a screen of this size, in the order of banners_.
    std::vector<Rect> BannerRects(Vec2 screen) const;
    float BannerHeight(const Banner& banner, Vec2 screen) const;
    bool PressOnPlacedAd(Vec2 position);

    std::optional<Running> current_;
    std::vector<Banner> banners_;
    std::vector<NativeCard> cards_;
    std::optional<Tool> tool_;
    bool closeRequested_ = false, toolCloseRequested_ = false;
    bool pressOnClose_ = false;
    bool pressOnPlacedAd_ = false;
    long rewardedCompletions_ = 0;
    double sinceExpanded_ = kExpandEverySeconds;  // real seconds since a collapsible banner last opened
};

}  // namespace engine::sdk
