#pragma once
// The one facade between the game and every outside service: ad requests go to the ad manager, banner
// switches to the two banner networks, cross-promotion slots to the cross-promotion manager, level
// completions to the services start-up; plain analytics events are sent from here, held in a queue until
// the analytics service is ready so that events raised during start-up are not lost.
//
// Both queues accept work from any thread and are drained on the main thread once per frame.
#include <functional>
#include <mutex>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/MainThreadQueue.h"

namespace engine {
class RectTransform;
}

namespace game {

class Bridge : public engine::Component {
  public:
    engine::sdk::MainThreadQueue ExecuteOnMainThread;
    engine::sdk::MainThreadQueue LogEventFirebaseOnMainThread;

    static Bridge* Instance();

    // OnCompleted runs once, on the main thread, only when the reward is earned.
    void ShowRewardedAd(std::function<void()> OnCompleted);
    void ShowInterstitialAd(bool ignoreAdDuration);
    void ShowAppOpenAd(bool ignoreAdDuration);
    void ShowAdmobBannerAd();
    void HideAdmobBannerAd();
    void ShowMaxBannerAd();
    void HideMaxBannerAd();

    void SendEventToFirebase(const std::string& eventName);
    void SendEventLoadLevel(int lv);
    void SendEventShowHint(int lv);
    void AdvancedTrackingLevelCompleted(int lv);
    void SendEventToAdjust(const std::string& eventToken);
    bool IsFirebaseReady() const;

    void ShowCrossAds(engine::RectTransform* container, float scale, float delayShow);
    void HideCrossAds(engine::RectTransform* container);

    void OpenRate();
    void TermsOfService();
    void PrivacyPolicy();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<Bridge> instance;
    static inline std::recursive_mutex lockObject;
    static inline bool applicationIsQuitting = false;
};

}  // namespace game
