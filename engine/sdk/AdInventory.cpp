/*
 * Simulates loading and showing one ad. Each outcome is decided at the call and delivered later
 * through the SDK's After, by callbacks that hold `this`, so the inventory must still exist when
 * they run. A filled load sets loaded_, and Show takes it away again.
 */
#include "engine/sdk/AdInventory.h"

namespace engine::sdk {

bool AdInventory::Load(std::function<void(const LoadDecision&, const LoadedAd&)> done) {
    if (loading_) return false;
    loading_ = true;
    LoadDecision decision = sdk_->DecideLoad(key_);
    long serial = sdk_->NewOwnerId();
    sdk_->After(decision.seconds, [this, decision, serial, done = std::move(done)] {
        // The state is settled before `done` runs, so `done` may start the next load or show the
        // ad that just arrived.
        loading_ = false;
        LoadedAd ad{decision.revenue, sdk_->network(key_).adSource, serial};
        if (decision.fill) loaded_ = ad;
        if (done) done(decision, ad);
    });
    return true;
}

void AdInventory::Show(ShowCallbacks callbacks, int notReadyCode, const std::string& notReadyMessage) {
    // Opens on the next frame, as a real ad does; whichever ad opens first gets the screen.
    bool hadAd = loaded_.has_value();
    // Used up at the call, not on opening: ready() turns false at once, and a second Show before
    // the next frame finds no ad.
    loaded_.reset();
    ShowDecision decision = hadAd ? sdk_->DecideShow(key_) : ShowDecision{};
    sdk_->After(0, [this, hadAd, decision, callbacks = std::move(callbacks), notReadyCode, notReadyMessage] {
        const NetworkScript& n = sdk_->network(key_);
        if (!hadAd || sdk_->adScreen().fullScreenShowing()) {
            if (callbacks.onFailed) callbacks.onFailed(notReadyCode, notReadyMessage);
            return;
        }
        if (decision.outcome == ShowOutcome::Fail) {
            if (callbacks.onFailed) callbacks.onFailed(n.showFailureCode, n.showFailureMessage);
            return;
        }
        FullScreenAd ad;
        ad.network = n.name;
        ad.format = format_;
        ad.seconds = decision.seconds;
        // Without a skip the ad gets no closing time and runs to its end unless something asks the
        // ad screen to close it.
        if (decision.outcome == ShowOutcome::Skip) ad.closeAfter = decision.skipAfter;
        ad.onOpened = callbacks.onOpened;
        ad.onRewarded = callbacks.onRewarded;
        ad.onClosed = callbacks.onClosed;
        sdk_->adScreen().ShowFullScreen(std::move(ad));
    });
}

}  // namespace engine::sdk
