#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off (each raising its own
// change). Unless allowSwitchOff, the toggle that is on cannot be clicked off, and at its first frame
// the group turns its first toggle on when none is.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
    }

  private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);
    bool IsOnlyOneOn(const Toggle* toggle) const;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
