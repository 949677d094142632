/*
 * Plays a mediation SDK with one inventory per ad format, both driven by the sandbox's script.
 * Init must finish before loads do anything; a load then ends in a ready or a failed signal, and a
 * show passes a set of callbacks to the inventory that turn into signals. Rewarded videos reload
 * themselves after start-up and after each close unless manual loading is on, while interstitials
 * wait for the game to ask. Reward and impression signals go through Deliver, which may use the
 * SDK's thread.
 */
#include "engine/sdk/AppKeyMediation.h"

#include "engine/core/Log.h"

namespace engine::sdk {

AppKeyMediation::AppKeyMediation(SdkSystem& sdk)
    : sdk_(sdk),
      interstitialAd_(sdk, kKey, AdFormat::Interstitial),
      rewardedAd_(sdk, kKey, AdFormat::Rewarded) {}

bool AppKeyMediation::threaded() const {
    return sdk_.network(kKey).threadedNotifications;
}

// A key that was never set reads as an empty string and is not added to the map.
std::string AppKeyMediation::MetaData(const std::string& key) const {
    auto it = metaData_.find(key);
    return it == metaData_.end() ? "" : it->second;
}

// Repeated calls are ignored while a start is pending or done. A failed start leaves both flags
// false, so Init can be called again.
void AppKeyMediation::Init(const std::string& appKey) {
    if (initializing_ || initialized_) return;
    const NetworkScript& n = sdk_.network(kKey);
    if (appKey.empty()) {
        Log::Error(n.name + ": initialisation failed: expected an app key");
        return;
    }
    initializing_ = true;
    sdk_.After(n.initSeconds, [this] {
        initializing_ = false;
        // Looked up again when the delay ends: the script's state at that moment decides whether
        // the start fails. A failure is logged and raises no signal.
        const NetworkScript& n = sdk_.network(kKey);
        if (n.initFails) {
            Log::Warning(n.name + ": initialisation failed (sandbox)");
            return;
        }
        // Set before the signal, because a handler that loads an ad at once would otherwise be
        // turned away by the initialized_ check.
        initialized_ = true;
        initializationCompleted.Emit();
        // Tested after the handlers have run, so one of them can still switch to manual loading
        // and prevent this first load.
        if (!manualRewarded_) LoadRewardedVideo();
    });
}

void AppKeyMediation::LaunchTestSuite() {
    const std::string& name = sdk_.network(kKey).name;
    if (MetaData("is_test_suite") != "enable") {
        Log::Warning(name + ": the test suite needs the metadata is_test_suite=enable before Init");
        return;
    }
    Log::Info(name + ": test suite opened");
    sdk_.adScreen().ShowToolPanel(name + " test suite", nullptr);
}

// The auction id comes from the ad's serial, so serial 7 gives "sandbox-auction-7" and the signals
// about one ad can be matched. Load signals pass an empty placement, as it is chosen at the show.
MediationAdInfo AppKeyMediation::Info(const LoadedAd& ad, const std::string& placement,
                                      const char* unit) const {
    return MediationAdInfo{ad.revenue, ad.adSource, ad.adSource + " instance",
                           unit,       placement,   "sandbox-auction-" + std::to_string(ad.serial)};
}

void AppKeyMediation::LoadInterstitial() {
    // Before start-up has finished the request is dropped without a loadFailed signal.
    if (!initialized_) return;
    interstitialAd_.Load([this](const LoadDecision& d, const LoadedAd& ad) {
        if (d.fill)
            interstitial.ready.Emit(Info(ad, "", "interstitial"));
        else
            interstitial.loadFailed.Emit(MediationError{d.code, d.message});
    });
}

void AppKeyMediation::LoadRewardedVideo() {
    if (!initialized_) return;
    rewardedAd_.Load([this](const LoadDecision& d, const LoadedAd& ad) {
        if (!d.fill) return rewarded.loadFailed.Emit(MediationError{d.code, d.message});
        MediationAdInfo info = Info(ad, "", "rewarded_video");
        rewarded.ready.Emit(info);
        rewarded.available.Emit(info);
    });
}

void AppKeyMediation::ShowInterstitial(const std::string& placement) {
    // Taken before Show and copied into the callbacks, so all signals of this show describe the
    // same ad even if another is loaded meanwhile. With nothing loaded, a default LoadedAd fills
    // the info that showFailed needs.
    MediationAdInfo info = Info(interstitialAd_.loaded().value_or(LoadedAd{}), placement, "interstitial");
    ShowCallbacks c;
    c.onFailed = [this, info](int code, const std::string& message) {
        interstitial.showFailed.Emit(MediationError{code, message}, info);
    };
    c.onOpened = [this, info] {
        interstitial.opened.Emit(info);
        interstitial.showSucceeded.Emit(info);
        ImpressionData data{info.revenue, info.adNetwork, info.instanceName, info.adUnit, info.placement};
        // The impression may arrive on the SDK's thread, unlike the two signals above, so its
        // handlers must not assume the main thread.
        sdk_.Deliver(kKey, threaded(), [this, data] { impressionDataReady.Emit(data); });
    };
    c.onClosed = [this, info](bool) { interstitial.closed.Emit(info); };
    interstitialAd_.Show(std::move(c), kNotReady, "Show Fail - No ads to show");
}

void AppKeyMediation::ShowRewardedVideo(const std::string& placement) {
    MediationAdInfo info = Info(rewardedAd_.loaded().value_or(LoadedAd{}), placement, "rewarded_video");
    // Must be read before Show, which can use up the loaded ad; the answer decides whether
    // unavailable is raised below.
    bool wasAvailable = rewardedAd_.ready();
    ShowCallbacks c;
    c.onFailed = [this, info](int code, const std::string& message) {
        rewarded.showFailed.Emit(MediationError{code, message}, info);
    };
    c.onOpened = [this, info] {
        rewarded.opened.Emit(info);
        ImpressionData data{info.revenue, info.adNetwork, info.instanceName, info.adUnit, info.placement};
        sdk_.Deliver(kKey, threaded(), [this, data] { impressionDataReady.Emit(data); });
    };
    c.onRewarded = [this, info, placement] {
        RewardPlacement p;
        // An empty placement keeps the default name, "DefaultRewardedVideo".
        if (!placement.empty()) p.placementName = placement;
        sdk_.Deliver(kKey, threaded(), [this, p, info] { rewarded.rewarded.Emit(p, info); });
    };
    c.onClosed = [this, info](bool) {
        rewarded.closed.Emit(info);
        // The next load starts after the closed handlers, whether or not the video was watched to
        // its end.
        if (!manualRewarded_) LoadRewardedVideo();
    };
    rewardedAd_.Show(std::move(c), kNotReady, "Show Fail - No ads to show");
    if (wasAvailable) rewarded.unavailable.Emit();
}

}  // namespace engine::sdk
