/*
 * Tracks the toggles registered with it and enforces the limit of one on. Toggle calls in when it
 * is enabled, disabled, moved between groups or switched; the group in turn writes the toggles'
 * state.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    for (const auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Listeners may enable or disable toggles, which changes toggles_, so the loop runs over a
    // copy.
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const auto& t : snapshot) {
        if (!t || t.get() == toggle || !t->isOn_) continue;
        // Written directly, bypassing the refusal in Set.
        t->isOn_ = false;
        t->UpdateGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::IsOnlyOneOn(const Toggle* toggle) const {
    for (const auto& t : toggles_)
        if (t && t.get() != toggle && t->isOn()) return false;
    return toggle->isOn();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff_;
    // Lifted for the loop, as Set would otherwise refuse to switch off the last toggle.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const auto& t : snapshot)
        if (t) t->Set(false, notify);
    allowSwitchOff_ = keep;
}

void ToggleGroup::Start() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    // Picks the first in registration order, not hierarchy order.
    for (const auto& t : toggles_)
        if (t) {
            t->SetIsOn(true);
            return;
        }
}

ENGINE_REGISTER_COMPONENT(ToggleGroup)

}  // namespace engine
