#pragma once
// One star of the rating popup: lit or empty, and a tap that rates up to it.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/UiImage.h"

namespace game {

class RatePopup;

class Star : public engine::Component {
  public:
    engine::Ref<RatePopup> _ratePopup;
    engine::Ref<engine::UiImage> _image;
    engine::SpritePtr _disable, _enable;

    void OnClick();
    void UpdateUI(bool enable);
    bool lit() const { return lit_; }

    template <class F>
    static void Describe(F& f);

  private:
    bool lit_ = false;
};

}  // namespace game
