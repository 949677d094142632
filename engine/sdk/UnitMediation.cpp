/*
 * Simulates ad mediation addressed by unit id: interstitial and rewarded ads share one load path
 * and one show path, while banners keep their own records. After InitializeSdk succeeds, Load asks
 * the unit's inventory for an ad and turns the answer into a loaded or loadFailed signal; Show
 * then maps the inventory's callbacks to display, revenue, reward and hidden signals. Revenue and
 * reward signals go through SdkSystem::Deliver and so may arrive on the network's thread, while
 * the others are raised directly in the callback.
 */
#include "engine/sdk/UnitMediation.h"

#include "engine/core/Log.h"

namespace engine::sdk {

bool UnitMediation::threaded() const {
    return sdk_.network(kKey).threadedNotifications;
}

void UnitMediation::InitializeSdk() {
    if (initializing_ || initialized_) return;
    initializing_ = true;
    const NetworkScript& n = sdk_.network(kKey);
    // The script is looked up again when the delay has passed, so sandbox changes made meanwhile
    // count; sdkKey_ is tested at that point as well. A failed start raises no signal and leaves
    // both flags false, so InitializeSdk may be called again.
    sdk_.After(n.initSeconds, [this] {
        initializing_ = false;
        const NetworkScript& n = sdk_.network(kKey);
        if (sdkKey_.empty()) {
            Log::Error(n.name + ": initialisation failed: expected an SDK key before InitializeSdk");
            return;
        }
        if (n.initFails) {
            Log::Warning(n.name + ": initialisation failed (sandbox)");
            return;
        }
        initialized_ = true;
        onSdkInitialized.Emit();
    });
}

// The format is part of the key, so one id used for both an interstitial and a rewarded ad has two
// separate inventories and sets of extras. A missing inventory marks an entry that was just
// created.
UnitMediation::Unit& UnitMediation::UnitFor(const std::string& unit, AdFormat format) {
    Unit& u = units_[{format, unit}];
    if (!u.inventory) u.inventory = std::make_unique<AdInventory>(sdk_, kKey, format);
    return u;
}

// The serial number tells one loaded ad from another: serial 7 gives "sandbox-creative-7".
AdInfo UnitMediation::Info(const std::string& unit, const char* format, const LoadedAd& ad,
                           const std::string& placement) const {
    return AdInfo{unit,      format,     ad.adSource,
                  placement, ad.revenue, "sandbox-creative-" + std::to_string(ad.serial)};
}

void UnitMediation::Load(const std::string& unit, AdFormat format, FullScreenEvents& events) {
    // A load before start-up only logs. Neither loaded nor loadFailed follows, so a caller must
    // not wait for one.
    if (!initialized_) {
        Log::Warning(sdk_.network(kKey).name + ": load of " + unit + " before the SDK is initialised");
        return;
    }
    const char* name = format == AdFormat::Rewarded ? "REWARDED" : "INTER";
    // The callback runs after Load has returned, so unit is copied, while events is held by
    // reference and must outlive the request. The placement stays empty because it is known only
    // at show time.
    UnitFor(unit, format)
        .inventory->Load([this, unit, name, &events](const LoadDecision& d, const LoadedAd& ad) {
            if (d.fill)
                events.loaded.Emit(unit, Info(unit, name, ad, ""));
            else
                events.loadFailed.Emit(unit, AdErrorInfo{d.code, d.message});
        });
}

void UnitMediation::Show(const std::string& unit, AdFormat format, FullScreenEvents& events,
                         const std::string& placement) {
    AdInventory& inventory = *UnitFor(unit, format).inventory;
    const char* name = format == AdFormat::Rewarded ? "REWARDED" : "INTER";
    // The ad's details are taken before the show starts and copied into each callback, so every
    // signal of one show carries the same info. With nothing loaded, a default LoadedAd fills in,
    // and displayFailed can still name the unit and placement.
    AdInfo info = Info(unit, name, inventory.loaded().value_or(LoadedAd{}), placement);
    ShowCallbacks c;
    c.onFailed = [&events, unit, info](int code, const std::string& message) {
        events.displayFailed.Emit(unit, AdErrorInfo{code, message}, info);
    };
    c.onOpened = [this, &events, unit, info] {
        events.displayed.Emit(unit, info);
        // displayed is raised first, then revenue is handed over; with threaded notifications its
        // handlers may run at the same time as main-thread code.
        sdk_.Deliver(kKey, threaded(), [&events, unit, info] { events.revenuePaid.Emit(unit, info); });
    };
    // Interstitials leave onRewarded empty, so only the rewarded format can raise rewardReceived.
    if (format == AdFormat::Rewarded)
        c.onRewarded = [this, unit, info] {
            sdk_.Deliver(kKey, threaded(),
                         [this, unit, info] { rewardReceived.Emit(unit, AdReward{}, info); });
        };
    c.onClosed = [&events, unit, info](bool) { events.hidden.Emit(unit, info); };
    inventory.Show(std::move(c), kNotReady, "Ad not ready");
}

void UnitMediation::LoadInterstitial(const std::string& unit) {
    Load(unit, AdFormat::Interstitial, interstitial);
}
void UnitMediation::LoadRewardedAd(const std::string& unit) {
    Load(unit, AdFormat::Rewarded, rewarded);
}

bool UnitMediation::IsInterstitialReady(const std::string& unit) const {
    // find is used instead of UnitFor so that asking creates no entry. An entry that is found has
    // an inventory, because UnitFor sets one whenever it adds a unit.
    auto it = units_.find({AdFormat::Interstitial, unit});
    return it != units_.end() && it->second.inventory->ready();
}

bool UnitMediation::IsRewardedAdReady(const std::string& unit) const {
    auto it = units_.find({AdFormat::Rewarded, unit});
    return it != units_.end() && it->second.inventory->ready();
}

void UnitMediation::ShowInterstitial(const std::string& unit, const std::string& placement,
                                     const std::string&) {
    Show(unit, AdFormat::Interstitial, interstitial, placement);
}

void UnitMediation::ShowRewardedAd(const std::string& unit, const std::string& placement,
                                   const std::string&) {
    Show(unit, AdFormat::Rewarded, rewarded, placement);
}

void UnitMediation::SetInterstitialLocalExtraParameter(const std::string& unit, const std::string& key,
                                                       std::string value) {
    UnitFor(unit, AdFormat::Interstitial).extras[key] = std::move(value);
}

void UnitMediation::SetRewardedAdLocalExtraParameter(const std::string& unit, const std::string& key,
                                                     std::string value) {
    UnitFor(unit, AdFormat::Rewarded).extras[key] = std::move(value);
}

void UnitMediation::SetBannerLocalExtraParameter(const std::string& unit, const std::string& key,
                                                 std::string value) {
    // Local and ordinary banner extras share one map, and the prefix keeps them apart: key "x" is
    // stored as "local:x". Setting one may create the banner's record before CreateBanner is
    // called, which is why that method tests created and not mere presence.
    banners_[unit].extras["local:" + key] = std::move(value);
}

std::string UnitMediation::LocalExtraParameter(const std::string& unit, const std::string& key) const {
    // Interstitial extras win over rewarded ones, and banner extras come last. A key found nowhere
    // gives an empty string.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        auto it = units_.find({format, unit});
        if (it == units_.end()) continue;
        auto e = it->second.extras.find(key);
        if (e != it->second.extras.end()) return e->second;
    }
    return BannerExtraParameter(unit, "local:" + key);
}

void UnitMediation::CreateBanner(const std::string& unit, BannerPosition) {
    Banner& b = banners_[unit];
    // A repeated call does nothing, even when the first load failed.
    if (b.created) return;
    b.created = true;
    b.owner = sdk_.NewOwnerId();
    auto load = std::make_shared<AdInventory>(sdk_, kKey, AdFormat::Interstitial);
    // The callback holds the shared pointer to its own inventory, which keeps the inventory alive
    // after this method returns.
    load->Load([this, unit, load](const LoadDecision& d, const LoadedAd& ad) {
        Banner& b = banners_[unit];
        if (!d.fill) return banner.loadFailed.Emit(unit, AdErrorInfo{d.code, d.message});
        b.loaded = true;
        // ShowBanner may have been called before the ad arrived, when it could only record the
        // wish. It is carried out here, ahead of the loaded signal.
        if (b.visible) ShowBanner(unit);
        AdInfo info = Info(unit, "BANNER", ad, "");
        banner.loaded.Emit(unit, info);
        sdk_.Deliver(kKey, threaded(), [this, unit, info] { banner.revenuePaid.Emit(unit, info); });
    });
}

void UnitMediation::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                            const std::string& value) {
    banners_[unit].extras[key] = value;
}

std::string UnitMediation::BannerExtraParameter(const std::string& unit, const std::string& key) const {
    auto it = banners_.find(unit);
    if (it == banners_.end()) return "";
    auto e = it->second.extras.find(key);
    return e == it->second.extras.end() ? "" : e->second;
}

void UnitMediation::SetBannerBackgroundColor(const std::string& unit, Color color) {
    // The colour is only stored here; ShowBanner passes on the value it finds at that moment.
    banners_[unit].background = color;
}

void UnitMediation::ShowBanner(const std::string& unit) {
    Banner& b = banners_[unit];
    // The wish is recorded even when the banner is not created or loaded yet, and the load
    // callback in CreateBanner picks it up.
    b.visible = true;
    if (b.created && b.loaded)
        sdk_.adScreen().ShowBanner(b.owner, BannerAd{sdk_.network(kKey).name, b.background, false});
}

void UnitMediation::HideBanner(const std::string& unit) {
    Banner& b = banners_[unit];
    // Clearing the flag also cancels a show still waiting for its load.
    b.visible = false;
    sdk_.adScreen().HideBanner(b.owner);
}

bool UnitMediation::BannerVisible(const std::string& unit) const {
    auto it = banners_.find(unit);
    // The ad screen is asked, not the visible flag, which is already true while a banner is still
    // loading.
    return it != banners_.end() && sdk_.adScreen().bannerShowing(it->second.owner);
}

void UnitMediation::ShowMediationDebugger() {
    Log::Info(sdk_.network(kKey).name + ": mediation debugger opened");
    sdk_.adScreen().ShowToolPanel(sdk_.network(kKey).name + " debugger", nullptr);
}

}  // namespace engine::sdk
