#pragma once
// Asks for a store rating after puzzle levels 7, 13 and 19 (or the first win after one of them without an
// advertisement): at most once for each, and never again once the player went to the store page from the
// popup.
#include "engine/reflect/TypeRegistry.h"
#include "game/RateController/RatePopup.h"

namespace game {

class RateController : public engine::Component {
  public:
    static constexpr const char* HasRateKey = "HasRateKey";
    static constexpr const char* RateLevelKey = "RateLevelKey";
    static constexpr float kShowDelay = 0.5f;
    static constexpr int kRateLevels[] = {7, 13, 19};

    static inline engine::Ref<RateController> instance;

    engine::Ref<RatePopup> ratePopup;

    static bool HasRate();
    static void SetHasRate(bool value);
    // The level at which the popup was last offered.
    static int RateLevel();
    static void SetRateLevel(int value);

    void CheckRateStatus();
    void ShowRatePopup();

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("ratePopup", &RateController::ratePopup);
        f.Method("CheckRateStatus", &RateController::CheckRateStatus);
    }
};

}  // namespace game
