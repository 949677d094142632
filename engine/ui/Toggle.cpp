/*
 * Switches a toggle and keeps its graphic and its group in line with it. Changes go through Set,
 * which may be refused by the group; membership follows enabling and disabling, so a group lists
 * just its enabled toggles.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ && isActiveAndEnabled()) group_->Unregister(this);
    group_ = group;
    if (group_ && isActiveAndEnabled()) {
        group_->Register(this);
        // Joining while on switches the other members off and raises their events, whereas
        // OnEnable does so silently.
        if (isOn_) group_->NotifyToggleOn(this, true);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // A group that must keep one toggle on refuses to let the last one go.
    if (!on && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff() &&
        group_->IsOnlyOneOn(this))
        return;
    isOn_ = on;
    // The group switches the others off before this toggle's own event, so its listeners run after
    // theirs.
    if (on && group_ && group_->isActiveAndEnabled()) group_->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) {
        group_->Register(this);
        if (isOn_) group_->NotifyToggleOn(this, false);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (group_) group_->Unregister(this);
    Selectable::OnDisable();
}

ENGINE_REGISTER_COMPONENT(Toggle)

}  // namespace engine
