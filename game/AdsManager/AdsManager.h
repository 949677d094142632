#pragma once
// Decides which advertising network shows a full-screen advertisement. Until the networks are wired in,
// every interstitial and rewarded request that passes its checks shows the stand-in test advertisement:
// it runs testAdSeconds of real time and then closes itself, and a rewarded one pays only when it reaches
// its end (CloseTestAd is the player closing it early).
//
// Requests queue on ExecuteOnMainThread, which takes work from any thread and is drained on the main
// thread once per frame.
#include <functional>

#include "engine/sdk/MainThreadQueue.h"
#include "engine/sequence/Sequence.h"
#include "game/Singleton/SingletonServices.h"

namespace game {

class AdmobMediation;
class MAXMediation;

class AdsManager : public SingletonServices<AdsManager> {
  public:
    engine::Ref<MAXMediation> max;
    engine::Ref<AdmobMediation> admob;

    float adDuration = 30;               // seconds between full-screen advertisements for an interstitial
    float lastTimeShowAd = 0;            // game time the last full-screen advertisement closed
    float lastTimeShowFullScreenAd = 0;  // game time the last request passed its checks
    engine::sdk::MainThreadQueue ExecuteOnMainThread;
    float testAdSeconds = 5;

    void ShowInterstitialAd(bool ignoreAdDuration);
    // OnCompleted runs on the main thread when the test advertisement is watched to its end.
    void ShowRewardedAd(std::function<void()> OnCompleted);
    void ShowAppOpenAd(bool ignoreAdDuration);

    bool IsShowingTestAd() const;
    // The player closes the test advertisement before its end: no reward.
    void CloseTestAd();

    void Awake() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("max", &AdsManager::max);
        f.Field("admob", &AdsManager::admob);
        f.Field("testAdSeconds", &AdsManager::testAdSeconds);
    }

  private:
    void ShowInterstitialNow(bool ignoreAdDuration);
    void ShowRewardedNow(std::function<void()> OnCompleted);
    // False when a test advertisement is already up.
    bool OpenTestAd(std::function<void()> onWatched);
    engine::Sequence RunTestAd();
    void CloseTestAd(bool watched);

    engine::SequenceHandle testAd_;
    std::function<void()> onWatched_;
};

}  // namespace game
