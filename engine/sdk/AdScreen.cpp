/*
 * Simulates the ad layer over the game: stacked banners, native cards, one timed full-screen ad
 * and a tool panel. The Show methods only record what is up; Advance moves the clocks, and
 * DrawOverlay paints the current state. FilterPointer returns true for pointer events the layer
 * keeps from the game. A close, by tap or by call, just sets a flag that the next Advance acts on,
 * so the closing callbacks run from there and not from input handling.
 */
#include "engine/sdk/AdScreen.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Canvas2D.h"

namespace engine::sdk {
namespace {

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

const char* FormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::AppOpen:
            return "App open";
    }
    return "";
}

Color FormatColor(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return {0.13f, 0.20f, 0.33f, 1};
        case AdFormat::Rewarded:
            return {0.27f, 0.13f, 0.36f, 1};
        case AdFormat::AppOpen:
            return {0.07f, 0.29f, 0.29f, 1};
    }
    return Color::Black();
}

// One style kept for the stand-in's texts, so drawing them allocates nothing.
const TextStyle& Style(float size, Color color = Color::White()) {
    // Each call overwrites the same object, so the returned reference holds its values only until
    // the next Style call on this thread.
    thread_local TextStyle style;
    style.size = size;
    style.color = color;
    return style;
}

void DrawCloseButton(Canvas2D& canvas, Vec2 screen) {
    Vec2 c = AdScreen::CloseButtonCenter(screen);
    float r = AdScreen::CloseButtonRadius(screen);
    canvas.FillCircle(c, r, Color{0, 0, 0, 0.55f});
    canvas.StrokeCircle(c, r, r * 0.08f, Color::White());
    // The arms end at about 0.59 of the radius (0.42 times the square root of 2), inside the ring.
    float d = r * 0.42f;
    canvas.DrawLine(c + Vec2{-d, -d}, c + Vec2{d, d}, r * 0.12f, Color::White());
    canvas.DrawLine(c + Vec2{-d, d}, c + Vec2{d, -d}, r * 0.12f, Color::White());
}

}  // namespace

Vec2 AdScreen::CloseButtonCenter(Vec2 screen) {
    float r = CloseButtonRadius(screen);
    // Near the top right corner, as y grows upwards. On a 1080 x 1920 screen the radius is 54, so
    // the centre lies 86.4 from both edges, at (993.6, 1833.6).
    return {screen.x - r * 1.6f, screen.y - r * 1.6f};
}

float AdScreen::CloseButtonRadius(Vec2 screen) {
    // The floor of 24 pixels takes over on screens narrower than 480.
    return std::max(24.f, screen.x * 0.05f);
}

bool AdScreen::ShowFullScreen(FullScreenAd ad) {
    // One ad at a time: a second is refused, not queued, and none of its callbacks run.
    if (current_) return false;
    current_ = Running{std::move(ad), 0};
    // Cleared before onOpened, so a close asked for inside that callback still counts at the next
    // Advance.
    closeRequested_ = false;
    if (current_->ad.onOpened) current_->ad.onOpened();
    return true;
}

double AdScreen::remainingSeconds() const {
    return current_ ? std::max(0.0, current_->ad.seconds - current_->elapsed) : 0;
}

void AdScreen::CloseFullScreen() {
    if (current_) closeRequested_ = true;
}

void AdScreen::Finish(bool watched) {
    assert(current_);
    // The ad is moved out and current_ emptied before the callbacks run, so onClosed can show the
    // next ad at once; with current_ still set, ShowFullScreen would refuse it. The reward comes
    // before the close notification, and only for a watched rewarded ad.
    FullScreenAd ad = std::move(current_->ad);
    current_.reset();
    closeRequested_ = false;
    if (watched && ad.format == AdFormat::Rewarded) {
        ++rewardedCompletions_;
        if (ad.onRewarded) ad.onRewarded();
    }
    if (ad.onClosed) ad.onClosed(watched);
}

float AdScreen::ClosedBannerHeight(Vec2 screen) {
    // Keeps a 320 x 50 shape across the full width: 1080 pixels wide gives 168.75, rounded to 169.
    return std::round(screen.x * 50.f / 320.f);
}

void AdScreen::Advance(double realSeconds) {
    sinceExpanded_ += realSeconds;
    for (Banner& b : banners_) b.shownFor += realSeconds;
    // Handled before the early return below, so a panel closes whether or not an ad is running.
    if (tool_ && toolCloseRequested_) {
        Tool tool = std::move(*tool_);
        tool_.reset();
        toolCloseRequested_ = false;
        if (tool.onClosed) tool.onClosed();
    }
    if (!current_) return;
    current_->elapsed += realSeconds;
    const FullScreenAd& ad = current_->ad;
    // closeAfter plays a viewer who leaves early, so it counts only when shorter than the ad. With
    // seconds 30 and closeAfter 5, the ad ends at 5 as not watched; with closeAfter 30 or more it
    // runs out and counts as watched.
    bool viewerCloses = ad.closeAfter && current_->elapsed >= *ad.closeAfter && *ad.closeAfter < ad.seconds;
    if (closeRequested_ || viewerCloses)
        Finish(current_->elapsed >= ad.seconds);
    else if (current_->elapsed >= ad.seconds)
        Finish(true);
}

bool AdScreen::FilterPointer(PointerPhase phase, Vec2 position) {
    if (!current_ && !tool_) {
        pressOnClose_ = false;
        // The place of the press decides who gets the whole gesture: one begun on a banner or card
        // stays with the layer until its release, and one begun in the game stays with the game
        // even when it slides over a banner.
        if (phase == PointerPhase::Down) pressOnPlacedAd_ = PressOnPlacedAd(position);
        // Copied before the release clears the flag, so the release itself is kept from the game
        // too.
        bool placedAdsTouch = pressOnPlacedAd_;
        if (phase == PointerPhase::Up) pressOnPlacedAd_ = false;
        return placedAdsTouch;
    }
    pressOnPlacedAd_ = false;
    Vec2 screen = ScreenSize();
    Vec2 d = position - CloseButtonCenter(screen);
    // The touch area reaches a fifth beyond the drawn circle: 64.8 pixels for a radius of 54.
    bool onClose = std::sqrt(d.x * d.x + d.y * d.y) <= CloseButtonRadius(screen) * 1.2f;
    if (phase == PointerPhase::Down) pressOnClose_ = onClose;
    if (phase == PointerPhase::Up) {
        // Both press and release must be on the button, so sliding off it cancels the close. The
        // panel is drawn over the ad, so it takes the tap first.
        if (pressOnClose_ && onClose) {
            if (tool_)
                toolCloseRequested_ = true;
            else
                closeRequested_ = true;
        }
        pressOnClose_ = false;
    }
    return true;
}

bool AdScreen::Opened(const Banner& banner) {
    // Being open follows from shownFor alone, so a banner folds by itself once Advance has added
    // up enough time.
    return banner.ad.collapsible && banner.shownFor < kCollapseSeconds;
}

float AdScreen::BannerHeight(const Banner& b, Vec2 screen) const {
    float height = ClosedBannerHeight(screen);
    return Opened(b) ? height * kExpandedScale : height;
}

std::vector<Rect> AdScreen::BannerRects(Vec2 screen) const {
    std::vector<Rect> rects;
    // The first banner sits at the bottom edge and later ones rest on it. Two closed ones on a
    // 1080 wide screen start at 0 and 169.
    float base = 0;
    for (const Banner& b : banners_) {
        float height = BannerHeight(b, screen);
        rects.push_back({0, base, screen.x, height});
        base += height;
    }
    return rects;
}

bool AdScreen::PressOnPlacedAd(Vec2 position) {
    std::vector<Rect> rects = BannerRects(ScreenSize());
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!rects[i].Contains(position)) continue;
        Banner& b = banners_[i];
        // A tap folds an open banner by moving its clock to the folding time; the maximum keeps an
        // older clock from going back.
        if (b.ad.collapsible) b.shownFor = std::max(b.shownFor, kCollapseSeconds);
        return true;
    }
    return std::any_of(cards_.begin(), cards_.end(),
                       [position](const NativeCard& c) { return c.rect.Contains(position); });
}

void AdScreen::ShowBanner(int owner, BannerAd banner) {
    // One banner per owner: showing again replaces the old one and puts the new one on top of the
    // stack.
    HideBanner(owner);
    double shownFor = 0;
    if (banner.collapsible) {
        // The pause between openings is shared by all owners.
        if (sinceExpanded_ >= kExpandEverySeconds)
            sinceExpanded_ = 0;
        else
            shownFor = kCollapseSeconds;  // too soon after the last one: it comes folded
    }
    // Built before banner is moved from in the next statement.
    std::string label = "Test banner - " + banner.network;
    banners_.push_back({owner, std::move(banner), shownFor, std::move(label)});
}

void AdScreen::HideBanner(int owner) {
    std::erase_if(banners_, [owner](const Banner& b) { return b.owner == owner; });
}

bool AdScreen::bannerShowing(int owner) const {
    return std::any_of(banners_.begin(), banners_.end(),
                       [owner](const Banner& b) { return b.owner == owner; });
}

bool AdScreen::anyBannerOpened() const {
    return std::any_of(banners_.begin(), banners_.end(), [](const Banner& b) { return Opened(b); });
}

bool AdScreen::bannerCollapsed(int owner) const {
    // A banner that is not collapsible also gives true here; an owner without a banner gives
    // false.
    for (const Banner& b : banners_)
        if (b.owner == owner) return !Opened(b);
    return false;
}

void AdScreen::ShowNativeCard(const std::string& slot, Rect screenRect, std::string network,
                              std::string headline) {
    HideNativeCard(slot);
    cards_.push_back({slot, screenRect, std::move(network), std::move(headline)});
}

void AdScreen::HideNativeCard(const std::string& slot) {
    std::erase_if(cards_, [&slot](const NativeCard& c) { return c.slot == slot; });
}

bool AdScreen::nativeCardShowing(const std::string& slot) const {
    return std::any_of(cards_.begin(), cards_.end(), [&slot](const NativeCard& c) { return c.slot == slot; });
}

void AdScreen::ShowToolPanel(std::string title, std::function<void()> onClosed) {
    tool_ = Tool{std::move(title), std::move(onClosed)};
    // Drops a close tapped on an earlier panel, which would otherwise shut this one at the next
    // Advance.
    toolCloseRequested_ = false;
}

void AdScreen::DrawOverlay(Canvas2D& canvas) {
    Vec2 screen = canvas.screenSize();
    // Sizes are laid out for a width of 1080 and scale with it: at 720, a text size of 84 becomes
    // 56.
    float unit = screen.x / 1080.f;
    for (const NativeCard& c : cards_) {
        float r = std::min(c.rect.width, c.rect.height) * 0.08f;
        canvas.FillRoundedBox(c.rect.Center(), c.rect.Size(), r, Color{0.98f, 0.97f, 0.92f, 1});
        canvas.StrokeRoundedBox(c.rect.Center(), c.rect.Size(), r, 3 * unit, Color{0.75f, 0.6f, 0.2f, 1});
        float h = c.rect.height;
        // The "Ad" mark tucked into the top-left corner, clear of the centred lines.
        canvas.DrawText("Ad", {c.rect.x + 24 * unit, c.rect.yMax() - 18 * unit},
                        Style(20 * unit, {0.75f, 0.5f, 0, 1}));
        canvas.DrawText(
            c.headline.empty() ? "Test native ad" : c.headline, c.rect.Center() + Vec2{0, h * 0.1f},
            Style(std::min({40.f * unit, h * 0.22f, c.rect.width * 0.1f}), Color{0.15f, 0.15f, 0.15f, 1}));
        canvas.DrawText(c.network, c.rect.Center() - Vec2{0, h * 0.22f},
                        Style(std::min(28.f * unit, h * 0.16f), Color{0.4f, 0.4f, 0.4f, 1}));
    }
    float bannerBase = 0;
    for (const Banner& b : banners_) {
        // As BannerRects places them, stacked from the bottom.
        const Rect r{0, bannerBase, screen.x, BannerHeight(b, screen)};
        bannerBase += r.height;
        canvas.FillBox(r.Center(), r.Size(), b.ad.background);
        canvas.StrokeBox(r.Center(), r.Size(), 2 * unit, Color{0.6f, 0.6f, 0.65f, 1});
        canvas.DrawText(b.label, r.Center(), Style(34 * unit, Color{0.2f, 0.2f, 0.25f, 1}));
        if (Opened(b))
            canvas.DrawText("collapsible - tap to fold", r.Center() - Vec2{0, 60 * unit},
                            Style(26 * unit, Color{0.4f, 0.4f, 0.45f, 1}));
    }
    if (current_) {
        const FullScreenAd& ad = current_->ad;
        canvas.FillBox(screen * 0.5f, screen, FormatColor(ad.format));
        canvas.DrawText("Test Ad", {screen.x / 2, screen.y * 0.70f}, Style(60 * unit, Color{1, 1, 1, 0.7f}));
        canvas.DrawText(ad.network, {screen.x / 2, screen.y * 0.60f}, Style(84 * unit));
        canvas.DrawText(FormatLabel(ad.format), {screen.x / 2, screen.y * 0.53f},
                        Style(44 * unit, Color{1, 1, 1, 0.8f}));
        // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is over.
        int left = static_cast<int>(std::ceil(remainingSeconds()));
        std::string countdown = ad.format == AdFormat::Rewarded ? "Reward in " + std::to_string(left) + " s"
                                                                : "Closes in " + std::to_string(left) + " s";
        canvas.DrawText(countdown, {screen.x / 2, screen.y * 0.40f}, Style(52 * unit));
        float progress =
            ad.seconds > 0 ? static_cast<float>(std::min(1.0, current_->elapsed / ad.seconds)) : 1;
        Vec2 barSize{screen.x * 0.7f, 24 * unit};
        Vec2 barCenter{screen.x / 2, screen.y * 0.34f};
        canvas.FillRoundedBox(barCenter, barSize, barSize.y / 2, Color{1, 1, 1, 0.25f});
        // Shifting the centre by half the missing width keeps the left end in place. At a quarter
        // of a 756 wide bar, the fill is 189 wide and its centre moves 283.5 to the left.
        if (progress > 0)
            canvas.FillRoundedBox(barCenter - Vec2{barSize.x * (1 - progress) / 2, 0},
                                  {barSize.x * progress, barSize.y}, barSize.y / 2, Color::White());
        DrawCloseButton(canvas, screen);
    }
    if (tool_) {
        canvas.FillBox(screen * 0.5f, screen, Color{0.95f, 0.95f, 0.97f, 1});
        canvas.DrawText(tool_->title, {screen.x / 2, screen.y * 0.6f},
                        Style(64 * unit, Color{0.1f, 0.1f, 0.2f, 1}));
        canvas.DrawText("Sandbox: nothing to inspect", {screen.x / 2, screen.y * 0.52f},
                        Style(38 * unit, Color{0.35f, 0.35f, 0.45f, 1}));
        DrawCloseButton(canvas, screen);
    }
}

}  // namespace engine::sdk
