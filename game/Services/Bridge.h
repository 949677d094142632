#pragma once
// The one door between the game and every outside service: advertisement requests go to the ad manager,
// banner switches to the two banner networks, cross-promotion slots to the cross-promotion manager, level
// completions to the services start-up; plain analytics events are sent from here. Analytics events wait
// in a queue until the analytics service is ready, so that events raised during start-up are sent later
// instead of being lost.
//
// Every operation is called on the main thread. Both queues nevertheless accept work from any thread
// (an outside service may call back on one of its own) and are drained on the main thread once per frame.
#include <functional>
#include <mutex>
#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/sdk/MainThreadQueue.h"

namespace engine {
class RectTransform;
}

namespace game {

class Bridge : public engine::Component {
  public:
    // Pages the game opens; settings of the build.
    static constexpr const char* kRateUrl = "https://play.google.com/store/apps/details?id=com.ragfling.game";
    static constexpr const char* kTermsOfServiceUrl = "https://ragfling.example.com/terms";
    static constexpr const char* kPrivacyPolicyUrl = "https://ragfling.example.com/privacy";

    // The single bridge, found in the scene or created on first use; null once the process has begun
    // to end.
    static Bridge* Instance();

    // Work to run on the next frame.
    engine::sdk::MainThreadQueue ExecuteOnMainThread;
    // Analytics events waiting, in order, for the analytics service.
    engine::sdk::MainThreadQueue LogEventFirebaseOnMainThread;

    // OnCompleted runs once, on the main thread, only when the player has earned the reward; never when
    // no advertisement could be shown, it failed, or it was closed early.
    void ShowRewardedAd(std::function<void()> OnCompleted);
    // Callers always respect the cool-down (false).
    void ShowInterstitialAd(bool ignoreAdDuration);
    void ShowAppOpenAd(bool ignoreAdDuration);
    void ShowAdmobBannerAd();
    void HideAdmobBannerAd();
    void ShowMaxBannerAd();
    void HideMaxBannerAd();

    // Queues one analytics event, sent unchanged once the analytics service is ready.
    void SendEventToFirebase(const std::string& eventName);
    // "LevelLoaded_" and the level number with at least two digits.
    void SendEventLoadLevel(int lv);
    // "Hint_" and the level number with at least two digits.
    void SendEventShowHint(int lv);
    // Tracked only for the levels 5, 10, 35, 50, 100, 150 and 200.
    void AdvancedTrackingLevelCompleted(int lv);
    void SendEventToAdjust(const std::string& eventToken);
    bool IsFirebaseReady() const;

    // Scales the slot, drops its placeholder image and shows the promotion in it.
    void ShowCrossAds(engine::RectTransform* container, float scale, float delayShow);
    // Hides the one promotion view, whichever slot asks.
    void HideCrossAds(engine::RectTransform* container);

    void OpenRate();
    void TermsOfService();
    void PrivacyPolicy();

    // What ShowRewardedAd hands the ad manager: however often and from whichever thread it is called,
    // OnCompleted runs once, in this bridge's next per-frame step.
    std::function<void()> CompletionOnMainThread(std::function<void()> OnCompleted);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        f.Method("OpenRate", &Bridge::OpenRate);
        f.Method("TermsOfService", &Bridge::TermsOfService);
        f.Method("PrivacyPolicy", &Bridge::PrivacyPolicy);
    }

  private:
    static inline engine::Ref<Bridge> instance;
    // Recursive: the bridge's own Awake runs while Instance holds the lock.
    static inline std::recursive_mutex lockObject;
    static inline bool applicationIsQuitting = false;
};

}  // namespace game
