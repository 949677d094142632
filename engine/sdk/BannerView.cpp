/*
 * Loads a banner by a scripted decision and keeps the ad screen in step with the banner's flags.
 * Loading, showing, hiding and destroying change a flag and then call Refresh, the one place that
 * compares the wanted state with the screen and acts on the difference. Results of a load reach
 * the signals through the network's Deliver.
 */
#include "engine/sdk/BannerView.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/sdk/AdScreen.h"

namespace engine::sdk {

AdSize AdSize::AnchoredAdaptive(int width) {
    int w = width == kFullWidth ? Screen::width() : width;
    // Keeps the 320 by 50 shape and rounds to the nearest pixel, halves upwards: a width of 400
    // gives 62.5, so a height of 63.
    return AdSize{w, static_cast<int>(std::lround(w * 50.0 / 320.0))};
}

std::shared_ptr<BannerView> BannerView::Create(std::string unit, AdSize size, AdPosition position) {
    return std::make_shared<BannerView>(AppOpenAds::Get().sdk(), std::move(unit), size, position);
}

BannerView::BannerView(SdkSystem& sdk, std::string unit, AdSize size, AdPosition position)
    : sdk_(sdk), unit_(std::move(unit)), size_(size), position_(position), owner_(sdk.NewOwnerId()) {}

BannerView::~BannerView() {
    if (!destroyed_) sdk_.adScreen().HideBanner(owner_);
}

void BannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) return;
    AppOpenAds& network = sdk_.appOpenAds();
    collapsible_ = !request.Extra("collapsible").empty();
    // A newer LoadAd makes an older pending one stale: its callback finds a different serial and
    // ends without any signal. The number rises before the initialisation check, so a load that
    // fails there also cancels the earlier one.
    long serial = ++loadSerial_;
    if (!network.initialized() || unit_.empty()) {
        sdk_.After(0, [self = shared_from_this(), &network] {
            network.Deliver([self] {
                self->onBannerAdLoadFailed.Emit(AdError{0, "Internal error: not initialised"});
            });
        });
        return;
    }
    LoadDecision d = sdk_.DecideLoad(AppOpenAds::kKey);
    // The captured shared pointer keeps the banner alive until the callback has run, so the object
    // must be owned by a shared_ptr, as Create ensures.
    sdk_.After(d.seconds, [self = shared_from_this(), &network, d, serial] {
        if (self->destroyed_ || serial != self->loadSerial_) return;
        if (!d.fill) {
            network.Deliver([self, d] { self->onBannerAdLoadFailed.Emit(AdError{d.code, d.message}); });
            return;
        }
        self->loaded_ = true;
        self->response_ = ResponseInfo{self->sdk_.network(AppOpenAds::kKey).adSource, "sandbox"};
        self->Refresh();
        // The value is in millionths of the currency unit: a revenue of 0.0125 becomes 12500.
        // Rounding keeps a floating-point result just below a whole number from losing one.
        AdValue value{static_cast<int64_t>(std::llround(d.revenue * 1e6)), "USD"};
        network.Deliver([self, value] {
            self->onBannerAdLoaded.Emit();
            self->onAdPaid.Emit(value);
        });
    });
}

void BannerView::Show() {
    visible_ = true;
    Refresh();
}

void BannerView::Hide() {
    visible_ = false;
    Refresh();
}

void BannerView::Destroy() {
    destroyed_ = true;
    Refresh();
}

bool BannerView::onScreen() const {
    return sdk_.adScreen().bannerShowing(owner_);
}

void BannerView::Refresh() {
    bool show = loaded_ && visible_ && !destroyed_;
    // Asking the ad screen for the real state makes repeated calls harmless: a second Show or Hide
    // changes nothing.
    if (show == onScreen()) return;
    if (show)
        sdk_.adScreen().ShowBanner(
            owner_, BannerAd{sdk_.network(AppOpenAds::kKey).name, {0.95f, 0.97f, 1, 1}, collapsible_});
    else
        sdk_.adScreen().HideBanner(owner_);
}

}  // namespace engine::sdk
