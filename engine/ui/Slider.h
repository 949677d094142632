#pragma once
// A value between minValue and maxValue picked by pressing or dragging along the slider. onValueChanged
// is raised once for every change of the value (not for moves that leave it as it was). The fill
// rectangle stretches from the start to the value; the handle sits at the value. Pointer positions are
// read across the handle's parent (or the fill's parent, or the slider itself).
#include "engine/reflect/EnumNames.h"
#include "engine/resources/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
  public:
    EventOf<float> onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    RectTransform* fillRect() const { return fillRect_.get(); }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetFillRect(RectTransform* rt);
    void SetHandleRect(RectTransform* rt);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEnable() override;

    template <class F>
    static void Describe(F& f) {
        Selectable::Describe(f);
        f.Field("minValue", &Slider::minValue_);
        f.Field("maxValue", &Slider::maxValue_);
        f.Field("wholeNumbers", &Slider::wholeNumbers_);
        f.Field("value", &Slider::value_);
        f.Field("direction", &Slider::direction_);
        f.Field("fillRect", &Slider::fillRect_);
        f.Field("handleRect", &Slider::handleRect_);
        f.Field("onValueChanged", &Slider::onValueChanged);
    }

  private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& event);
    bool vertical() const;
    bool reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SliderDirection, {engine::SliderDirection::LeftToRight, "LeftToRight"},
                  {engine::SliderDirection::RightToLeft, "RightToLeft"},
                  {engine::SliderDirection::BottomToTop, "BottomToTop"},
                  {engine::SliderDirection::TopToBottom, "TopToBottom"})
