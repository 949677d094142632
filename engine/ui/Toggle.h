#pragma once
// An on/off switch: a click flips it; onValueChanged reports every change of the value. The graphic (a
// check mark) is shown exactly while the toggle is on. In a ToggleGroup at most one toggle is on.
#include "engine/resources/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
  public:
    EventOf<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void Describe(F& f) {
        Selectable::Describe(f);
        f.Field("isOn", &Toggle::isOn_);
        f.Field("group", &Toggle::group_);
        f.Field("graphic", &Toggle::graphic_);
        f.Field("onValueChanged", &Toggle::onValueChanged);
    }

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

}  // namespace engine
