#pragma once
// The one door to outside services (advertisements, analytics, store pages). For now it carries the
// single-instance rules, the level-start analytics event with its queue, the interstitial request and the
// completion tracking entry point; the advertisement manager and the analytics service plug in behind it.
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/reflect/TypeRegistry.h"

namespace game {

class Bridge : public engine::Component {
  public:
    // The single bridge, created on first use; null once the process has begun to end.
    static Bridge* Instance();

    // Analytics events wait here, in order, until the analytics service is ready.
    std::deque<std::function<void()>> LogEventFirebaseOnMainThread;

    // Always asked with the cool-down respected (false).
    void ShowInterstitialAd(bool ignoreAdDuration);
    void SendEventToFirebase(const std::string& eventName);
    // "LevelLoaded_" and the level number, at least two digits.
    void SendEventLoadLevel(int lv);
    void AdvancedTrackingLevelCompleted(int lv);
    // The banner swap of a level's first touch.
    void HideAdmobBannerAd();
    void ShowMaxBannerAd();

    void Awake() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<Bridge> instance;
    static inline std::recursive_mutex lockObject;
    static inline bool applicationIsQuitting = false;
};

}  // namespace game
