#pragma once
// A cross-promotion slot on a screen: screens show and hide the promotion through it, and it hands the
// slot to the facade.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CrossAdsEvent : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> container;
    float scale = 1;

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
