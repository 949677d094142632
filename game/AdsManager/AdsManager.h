#pragma once
// Decides which ad network shows a full-screen ad. The two mediation networks record each loaded
// interstitial and rewarded ad with its revenue estimate and load time in the collections below; a request
// goes to the network with the highest recorded revenue, falls through to the other mediation network and
// then to the fallback network, and refreshes the other network's ad when its load is older than
// adTimeOut. Interstitials and app-open ads wait out one cool-down of adDuration after every full-screen ad
// of any kind.
//
// A transition (a win until the next level, a level until it is left) is marked with BeginTransition: in
// one transition at most one interstitial shows, and a popup that would open in it asks
// FullScreenAdInTransition first, so that it never opens over an ad or the moment one closes.
//
// Requests queue on ExecuteOnMainThread and are decided in the next per-frame step. The queue takes work
// from any thread (SDK notifications may arrive on threads of their own) and is drained on the main thread.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/sdk/AppOpenAds.h"
#include "engine/sdk/MainThreadQueue.h"
#include "game/Singleton/SingletonServices.h"

namespace engine::sdk {
class NativeAdSlot;
}

namespace game {

class MAXMediation;
class IronSourceMediation;
class AdmobMediation;
class BackupAdsMediation;

// Network key -> (revenue, game time of loading), enumerated in the order each key was first added.
class AdCollection {
  public:
    struct Entry {
        std::string key;
        std::pair<double, float> value;
    };
    void Set(const std::string& key, double revenue, float loadTime);
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    const Entry* Find(const std::string& key) const;
    bool Empty() const { return entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    // Folded in order: the running best stays only while its revenue is strictly greater than the next
    // entry's, so of two equal revenues the later key wins.
    const std::string& BestKey() const;

  private:
    std::vector<Entry> entries_;
};

class AdsManager : public SingletonServices<AdsManager> {
  public:
    engine::Ref<MAXMediation> max;
    engine::Ref<IronSourceMediation> ironSource;
    engine::Ref<AdmobMediation> admob;
    engine::Ref<BackupAdsMediation> backupAds;
    bool testMode = false;

    bool isUseMaxMediation = false;
    float adDuration = 30;
    float lastTimeShowAd = 0;
    float lastTimeShowFullScreenAd = 0;
    engine::sdk::MainThreadQueue ExecuteOnMainThread;
    AdCollection InterstitialAdCollection;
    AdCollection RewardedAdCollection;
    float adTimeOut = 30;

    float AdDuration() const { return adDuration; }
    void SetAdDuration(float seconds) { adDuration = seconds; }
    float LastTimeShowAd() const { return lastTimeShowAd; }
    float LastTimeShowFullScreenAd() const { return lastTimeShowFullScreenAd; }

    // Starts a transition: what counts against "one full-screen ad per transition" starts from none.
    void BeginTransition();
    // A full-screen ad was shown, or an interstitial is waiting to be decided, since the transition began.
    bool FullScreenAdInTransition() const;
    // Within the cool-down of the last full-screen ad of any kind (from its opening and from its close).
    bool InFullScreenCoolDown() const;
    // Every network wrapper reports here when it puts a full-screen ad up and when it takes it down.
    void NoteFullScreenAdShown();
    void NoteFullScreenAdClosed();
    int FullScreenAdsShown() const { return fullScreenAdsShown_; }
    // True once after a rewarded ad closed without its reward (closed early): the game says why.
    bool TakeRewardMissed();
    static constexpr float kRewardGrace = 1;  // a reward may be reported a little after its ad closed

    void ShowInterstitialAd(bool ignoreAdDuration);
    void ShowRewardedAd(std::function<void()> OnCompleted);
    void ShowAppOpenAd(bool ignoreAdDuration);
    void SetBannerRefreshTime(float seconds);
    void SetAdTimeOut(float seconds) { adTimeOut = seconds; }
    void SetUseMaxMediation(bool use) { isUseMaxMediation = use; }
    void ImmersiveAdsHandleAdPaidEvent(const engine::sdk::AdValue& adValue);
    // Connects a screen's native-ad slot: what its cards earn goes to ImmersiveAdsHandleAdPaidEvent.
    static void RouteNativeAdRevenue(engine::sdk::NativeAdSlot& slot);
    void OnOpenMAXTestMode();
    void OnOpenISTestMode();
    void OnOpenAdmobTestMode();

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("max", &AdsManager::max);
        f.Field("ironSource", &AdsManager::ironSource);
        f.Field("admob", &AdsManager::admob);
        f.Field("backupAds", &AdsManager::backupAds);
        f.Field("testMode", &AdsManager::testMode);
        f.Method("OnOpenMAXTestMode", &AdsManager::OnOpenMAXTestMode);
        f.Method("OnOpenISTestMode", &AdsManager::OnOpenISTestMode);
        f.Method("OnOpenAdmobTestMode", &AdsManager::OnOpenAdmobTestMode);
    }

  private:
    void OpenTestMode();
    void ShowInterstitialNow(bool ignoreAdDuration);
    void ShowRewardedNow(std::function<void()> OnCompleted);

    bool inTransition_ = false;  // none until the game marks one: the services alone have no transitions
    int fullScreenAdsShown_ = 0;
    int shownAtTransition_ = 0;
    int interstitialsQueued_ = 0;
    // The rewarded ad last shown: whether its reward came, and the close mark it was shown after.
    struct RewardWatch {
        int ticket = 0;
        bool watching = false, earned = false;
        float closedBefore = 0;
    } rewardWatch_;
    bool rewardMissed_ = false;
    void WatchReward();
};

}  // namespace game
