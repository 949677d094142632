#pragma once
// The five-star rating popup: four or five stars show the button to the store page, fewer close it.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "game/RateController/Star.h"

namespace game {

class RatePopup : public engine::Component {
  public:
    static constexpr float kPopDuration = 0.3f;

    engine::Ref<engine::SceneObject> container;  // the panel that pops in
    std::vector<engine::Ref<Star>> _stars;       // left to right
    engine::Ref<engine::SceneObject> _btnRate;
    int _rateStarCount = 0;  // 0-based index of the star tapped last

    void OnOpen();
    void Show() { OnOpen(); }
    void OnStarClick(Star* star);
    void OnRateButtonClick();
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &RatePopup::container);
        f.Field("_stars", &RatePopup::_stars);
        f.Field("_btnRate", &RatePopup::_btnRate);
        f.Method("OnRateButtonClick", &RatePopup::OnRateButtonClick);
        f.Method("OnClose", &RatePopup::OnClose);
    }
};

template <class F>
void Star::Describe(F& f) {
    f.Field("_ratePopup", &Star::_ratePopup);
    f.Field("_image", &Star::_image);
    f.Field("_disable", &Star::_disable);
    f.Field("_enable", &Star::_enable);
    f.Method("OnClick", &Star::OnClick);
}

}  // namespace game
