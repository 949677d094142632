/*
 * Queues interstitial and rewarded requests, then picks a network for each when Update drains the
 * queue. Awake loads the networks' settings before Start initializes them. The best key of an ad
 * collection names the first network to try, and an empty collection goes straight to the backup.
 * Two time marks, for the opening and the closing of a full-screen ad, feed the cool-down, and the
 * closing mark also tells WatchReward that a rewarded ad has ended. App-open requests skip the
 * queue.
 */
#include "game/AdsManager/AdsManager.h"

#include "engine/sdk/NativeAdSlot.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "game/AdsManager/Mediations/AdmobMediation.h"
#include "game/AdsManager/Mediations/BackupAdsMediation.h"
#include "game/AdsManager/Mediations/IronSourceMediation.h"
#include "game/AdsManager/Mediations/MAXMediation.h"
#include "game/AdsManager/Mediations/RevenueReport.h"
#include "game/TestMode/TestMode.h"

namespace game {

// A known key is overwritten in place, so it keeps its position, and that position settles ties in
// BestKey.
void AdCollection::Set(const std::string& key, double revenue, float loadTime) {
    for (Entry& e : entries_)
        if (e.key == key) {
            e.value = {revenue, loadTime};
            return;
        }
    entries_.push_back({key, {revenue, loadTime}});
}

const AdCollection::Entry* AdCollection::Find(const std::string& key) const {
    for (const Entry& e : entries_)
        if (e.key == key) return &e;
    return nullptr;
}

const std::string& AdCollection::BestKey() const {
    assert(!entries_.empty());
    const Entry* best = &entries_.front();
    for (size_t i = 1; i < entries_.size(); ++i)
        if (!(best->value.first > entries_[i].value.first)) best = &entries_[i];
    return best->key;
}

void AdsManager::Awake() {
    SingletonServices<AdsManager>::Awake();
    if (!isInstance()) return;
    // Both marks start at the current time, so the cool-down also covers the first adDuration
    // seconds after start-up.
    lastTimeShowAd = lastTimeShowFullScreenAd = engine::Time::time();
    if (testMode && ironSource) ironSource->EnableTestSuite();
    if (max) max->LoadAdsSettings();
    if (ironSource) ironSource->LoadAdsSettings();
    if (admob) admob->LoadAdsSettings();
    if (backupAds) backupAds->LoadAdsSettings();
}

void AdsManager::Start() {
    if (testMode) OpenTestMode();
    if (max) max->Initialize();
    if (ironSource) ironSource->Initialize();
    if (admob) admob->Initialize();
    if (backupAds) backupAds->Initialize();
}

void AdsManager::OpenTestMode() {
    engine::SceneObject* panel = engine::Templates::Instantiate("TestMode", transform());
    if (!panel) return;
    panel->SetName("TestMode");
    TestMode* testModePanel = panel->GetComponentInChildren<TestMode>(true);
    if (!testModePanel) {
        engine::Log::Error("TestMode: expected a TestMode component in the template \"TestMode\"");
        return;
    }
    auto bind = [](engine::Button* button, std::function<void()> action) {
        if (button) button->onClick.AddListener(std::move(action));
    };
    bind(testModePanel->btnShowMAXMediationDebugger, [this] { OnOpenMAXTestMode(); });
    bind(testModePanel->btnShowIronSourceTestSuite, [this] { OnOpenISTestMode(); });
    bind(testModePanel->btnShowAdmobAdInspector, [this] { OnOpenAdmobTestMode(); });
    testModePanel->OnOpen();
}

void AdsManager::Update() {
    ExecuteOnMainThread.RunAll();
    WatchReward();
}

// The wrappers mark the close of every full-screen ad in lastTimeShowAd; a rewarded one closed some
// time ago whose reward never came was closed early.
void AdsManager::WatchReward() {
    RewardWatch& w = rewardWatch_;
    if (!w.watching) return;
    if (w.earned) {
        w.watching = false;
        return;
    }
    // A changed mark means the ad has closed. Shown with the mark at 10 and closed at 42, an ad
    // without a reward is still waited for at 42.5 and counted as missed at 43.5, since 1.5
    // exceeds kRewardGrace.
    if (lastTimeShowAd != w.closedBefore && engine::Time::time() - lastTimeShowAd > kRewardGrace) {
        w.watching = false;
        rewardMissed_ = true;
    }
}

bool AdsManager::TakeRewardMissed() {
    return std::exchange(rewardMissed_, false);
}

// Takes a snapshot of the running count instead of resetting it, so FullScreenAdsShown() keeps its
// total.
void AdsManager::BeginTransition() {
    inTransition_ = true;
    shownAtTransition_ = fullScreenAdsShown_;
}

bool AdsManager::FullScreenAdInTransition() const {
    return inTransition_ && (fullScreenAdsShown_ > shownAtTransition_ || interstitialsQueued_ > 0);
}

// Measured from the later mark: with adDuration 30, an ad opened at 100 and closed at 125 holds
// the cool-down until 155, when the strict comparison ends it.
bool AdsManager::InFullScreenCoolDown() const {
    const float now = engine::Time::time();
    return now - std::max(lastTimeShowAd, lastTimeShowFullScreenAd) < adDuration;
}

void AdsManager::NoteFullScreenAdShown() {
    ++fullScreenAdsShown_;
    lastTimeShowFullScreenAd = engine::Time::time();
}

void AdsManager::NoteFullScreenAdClosed() {
    lastTimeShowAd = engine::Time::time();
}

void AdsManager::ShowInterstitialAd(bool ignoreAdDuration) {
    // Decided now, not when the queue runs: a request made before a level loads belongs to the
    // transition it was made in.
    if (!ignoreAdDuration && FullScreenAdInTransition()) {
        engine::Log::Info("Interstitial skipped: a full-screen ad was already shown in this transition");
        return;
    }
    // Within a transition, counting the request while it waits makes FullScreenAdInTransition true
    // at once, so a second request in the same frame is refused before the first has run.
    ++interstitialsQueued_;
    ExecuteOnMainThread.Enqueue([this, ignoreAdDuration] {
        --interstitialsQueued_;
        ShowInterstitialNow(ignoreAdDuration);
    });
}

// Rewarded requests pass through neither the cool-down nor the transition check.
void AdsManager::ShowRewardedAd(std::function<void()> OnCompleted) {
    ExecuteOnMainThread.Enqueue(
        [this, OnCompleted = std::move(OnCompleted)] { ShowRewardedNow(OnCompleted); });
}

void AdsManager::ShowInterstitialNow(bool ignoreAdDuration) {
    float now = engine::Time::time();
    if (InFullScreenCoolDown() && !ignoreAdDuration) return;
    NoteFullScreenAdShown();
    // No recorded load means no revenue to compare, so neither mediation network is asked.
    if (InterstitialAdCollection.Empty()) {
        if (backupAds) backupAds->ShowInterstitialAd();
        return;
    }
    const std::string best = InterstitialAdCollection.BestKey();
    // Any best key other than MAX's puts ironSource first. Either pointer may be null, hence the
    // tests before each use.
    bool maxFirst = best == MAXMediation::kKey;
    MediationWrapper* first = maxFirst ? static_cast<MediationWrapper*>(max.get()) : ironSource.get();
    MediationWrapper* second = maxFirst ? static_cast<MediationWrapper*>(ironSource.get()) : max.get();
    const char* secondKey = maxFirst ? IronSourceMediation::kKey : MAXMediation::kKey;
    if (first && first->IsInterstitialAdReady()) {
        first->ShowInterstitialAd();
        // The network passed over gets a fresh ad once its own is stale: loaded at 100, it is
        // reloaded at 131 with adTimeOut 30, as 31 exceeds 30.
        const AdCollection::Entry* other = InterstitialAdCollection.Find(secondKey);
        if (other && second && now - other->value.second > adTimeOut) second->LoadInterstitialAd();
    } else if (second && second->IsInterstitialAdReady()) {
        second->ShowInterstitialAd();
    } else if (backupAds) {
        backupAds->ShowInterstitialAd();
    }
}

void AdsManager::ShowRewardedNow(std::function<void()> OnCompleted) {
    float now = engine::Time::time();
    NoteFullScreenAdShown();
    // The ticket ties a reward to its own ad. If ad 1 pays out after ad 2 was shown, its ticket 1
    // no longer matches 2, so ad 2 is not marked earned, though the callback of ad 1 still runs.
    const int ticket = ++rewardWatch_.ticket;
    rewardWatch_.watching = true;
    rewardWatch_.earned = false;
    // Must be taken before the ad goes up: WatchReward recognises the close by a difference from
    // this mark.
    rewardWatch_.closedBefore = lastTimeShowAd;
    // The reward may arrive after the manager is destroyed; the reference is tested then, and the
    // game's own callback runs either way.
    engine::Ref<AdsManager> self = this;
    OnCompleted = [self, ticket, completed = std::move(OnCompleted)] {
        if (self && self->rewardWatch_.ticket == ticket) self->rewardWatch_.earned = true;
        if (completed) completed();
    };
    if (RewardedAdCollection.Empty()) {
        if (backupAds) backupAds->ShowRewardedAd(std::move(OnCompleted));
        return;
    }
    const std::string best = RewardedAdCollection.BestKey();
    bool maxFirst = best == MAXMediation::kKey;
    MediationWrapper* first = maxFirst ? static_cast<MediationWrapper*>(max.get()) : ironSource.get();
    MediationWrapper* second = maxFirst ? static_cast<MediationWrapper*>(ironSource.get()) : max.get();
    const char* secondKey = maxFirst ? IronSourceMediation::kKey : MAXMediation::kKey;
    if (first && first->IsRewardedAdReady()) {
        first->ShowRewardedAd(std::move(OnCompleted));
        const AdCollection::Entry* other = RewardedAdCollection.Find(secondKey);
        if (other && second && now - other->value.second > adTimeOut) second->LoadRewardedAd();
    } else if (second && second->IsRewardedAdReady()) {
        second->ShowRewardedAd(std::move(OnCompleted));
    } else if (backupAds) {
        backupAds->ShowRewardedAd(std::move(OnCompleted));
    }
}

void AdsManager::ShowAppOpenAd(bool ignoreAdDuration) {
    if (admob) admob->ShowAppOpenAd(ignoreAdDuration);
}

void AdsManager::SetBannerRefreshTime(float seconds) {
    if (admob) admob->SetBannerRefreshTime(seconds);
}

void AdsManager::ImmersiveAdsHandleAdPaidEvent(const engine::sdk::AdValue& adValue) {
    double revenue = RevenueReport::MicrosToRevenue(adValue.valueMicros);
    engine::sdk::AdRevenueReport report{"admob_sdk", revenue, adValue.currencyCode, "", "", ""};
    RevenueReport::SendAdRevenue(report);
    engine::Log::Info("Track Immersive Ad Revenue: " + RevenueReport::Format(revenue) + " - " +
                      report.network);
    RevenueReport::SendRevenueEvent(revenue, adValue.currencyCode);
}

void AdsManager::RouteNativeAdRevenue(engine::sdk::NativeAdSlot& slot) {
    // The handler holds nothing: it lives in the slot and goes with it.
    slot.paid.Connect([](const engine::sdk::AdValue& value) {
        // The manager is looked up when the ad pays, so an event with no manager alive is dropped.
        if (AdsManager* ads = Instance()) ads->ImmersiveAdsHandleAdPaidEvent(value);
    });
}

void AdsManager::OnOpenMAXTestMode() {
    if (max) max->ShowMediationDebugger();
}

void AdsManager::OnOpenISTestMode() {
    if (ironSource) ironSource->ShowTestSuite();
}

void AdsManager::OnOpenAdmobTestMode() {
    if (admob) admob->ShowAdInspector();
}

ENGINE_REGISTER_COMPONENT(AdsManager)

}  // namespace game
