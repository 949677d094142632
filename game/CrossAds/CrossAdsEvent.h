#pragma once
// A cross-promotion slot on a screen: screens show and hide the promotion through it, and it hands the
// slot to the bridge.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CrossAdsEvent : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> container;
    float scale = 1;  // given to the slot on all three axes when it is shown

    // The promotion appears 0.5 s after the slot is shown.
    void ShowCrossAds();
    void HideCrossAds();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &CrossAdsEvent::container);
        f.Field("scale", &CrossAdsEvent::scale);
        f.Method("ShowCrossAds", &CrossAdsEvent::ShowCrossAds);
        f.Method("HideCrossAds", &CrossAdsEvent::HideCrossAds);
    }
};

}  // namespace game
