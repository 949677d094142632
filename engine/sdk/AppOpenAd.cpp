/*
 * Loads and shows single-use app-open ads, with outcomes and delays decided by the sandbox. Load
 * hands its callback either a new ad or an error; Show spends the ad, then opens it on the ad
 * screen or reports a failure. Results and signals pass through the network's Deliver, which picks
 * the thread, and an ad's signals test destroyed_ there, at the last moment.
 */
#include "engine/sdk/AppOpenAd.h"

#include <cmath>

#include "engine/sdk/AdScreen.h"

namespace engine::sdk {

void AppOpenAd::Load(const std::string& unit, const AdRequest&, LoadCallback callback) {
    AppOpenAds& network = AppOpenAds::Get();
    SdkSystem& sdk = network.sdk();
    // This early error takes the same After and Deliver route as a real result, so the callback
    // runs on the thread chosen for ad events here too.
    if (unit.empty() || !network.initialized()) {
        sdk.After(0, [&network, callback] {
            network.Deliver([callback] {
                callback(nullptr, AdError{0, "Internal error: not initialised or no ad unit"});
            });
        });
        return;
    }
    // The outcome is drawn now and applied after its delay. The network and the SDK are captured
    // by reference and must outlive the wait.
    LoadDecision d = sdk.DecideLoad(AppOpenAds::kKey);
    sdk.After(d.seconds, [&network, &sdk, unit, d, callback] {
        std::shared_ptr<AppOpenAd> ad;
        if (d.fill)
            ad = std::make_shared<AppOpenAd>(unit, d.revenue,
                                             ResponseInfo{sdk.network(AppOpenAds::kKey).adSource, "sandbox"});
        network.Deliver([callback, ad, d] {
            if (ad)
                callback(ad, std::nullopt);
            else
                callback(nullptr, AdError{d.code, d.message});
        });
    });
}

void AppOpenAd::Show() {
    AppOpenAds& network = AppOpenAds::Get();
    SdkSystem& sdk = network.sdk();
    // Must be read before shown_ is set, or CanShowAd would refuse the first show as well. The ad
    // counts as spent even when this show fails.
    bool canShow = CanShowAd();
    shown_ = true;
    ShowDecision decision = canShow ? sdk.DecideShow(AppOpenAds::kKey) : ShowDecision{};
    const NetworkScript& n = sdk.network(AppOpenAds::kKey);
    // Keeps the ad alive until its last callback, even if the game lets go of it. It needs an ad
    // owned by a shared_ptr, as Load creates it.
    auto self = shared_from_this();
    sdk.After(0, [self, &network, &sdk, canShow, decision, name = n.name, failCode = n.showFailureCode,
                  failMessage = n.showFailureMessage] {
        // The screen is checked here, when the ad is about to open, because another ad may have
        // gone up since Show was called.
        if (!canShow || decision.outcome == ShowOutcome::Fail || sdk.adScreen().fullScreenShowing()) {
            // A scripted failure reports the script's own code and message; a spent or destroyed
            // ad and a busy screen both report kNotReady.
            AdError error = canShow && decision.outcome == ShowOutcome::Fail
                                ? AdError{failCode, failMessage}
                                : AdError{kNotReady, "The ad is not ready or another ad is showing"};
            network.Deliver([self, error] {
                if (!self->destroyed_) self->onAdFullScreenContentFailed.Emit(error);
            });
            return;
        }
        FullScreenAd ad;
        ad.network = name;
        ad.format = AdFormat::AppOpen;
        ad.seconds = decision.seconds;
        // Left unset for other outcomes, so the ad runs its full length.
        if (decision.outcome == ShowOutcome::Skip) ad.closeAfter = decision.skipAfter;
        ad.onOpened = [self, &network] {
            // Rounded to the nearest micro instead of cut off: a revenue of 0.0125 becomes 12500
            // micros.
            AdValue value{static_cast<int64_t>(std::llround(self->revenue_ * 1e6)), "USD"};
            network.Deliver([self, value] {
                if (self->destroyed_) return;
                self->onAdFullScreenContentOpened.Emit();
                self->onAdImpressionRecorded.Emit();
                self->onAdPaid.Emit(value);
            });
        };
        ad.onClosed = [self, &network](bool) {
            network.Deliver([self] {
                if (!self->destroyed_) self->onAdFullScreenContentClosed.Emit();
            });
        };
        sdk.adScreen().ShowFullScreen(std::move(ad));
    });
}

}  // namespace engine::sdk
