#pragma once
// What the ad manager asks of the two mediation networks' wrappers: their settings, their start, and per
// kind of full-screen ad readiness, showing and loading.
#include <functional>

#include "engine/scene/Component.h"

namespace game {

class MediationWrapper : public engine::Component {
  public:
    virtual void LoadAdsSettings() = 0;
    virtual void Initialize() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd(std::function<void()> OnCompleted) = 0;
    virtual void LoadRewardedAd() = 0;

    // Consecutive failed loads n wait 2^min(6, n) seconds before the next attempt: 2, 4, ... 32, 64, 64.
    static float RetryDelay(int attempt);
};

}  // namespace game
