/*
 * Moves three settings between storage, sliders and percent labels. Awake fills the sliders from
 * the stored values and then listens to them, so dragging changes only the label beside a slider.
 * Apply copies the slider values to storage, while default writes the constants to both storage
 * and sliders; both then close the popup.
 */
#include "game/UI/Popup/SettingPopup.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

// nearbyint rounds an exact half to the even neighbour in the default rounding mode.
std::string Percent(double x) {
    return std::to_string(static_cast<long>(std::nearbyint(x))) + "%";
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

std::string SettingPopup::StiffnessLabel(float v) {
    // Shifts the range 1 to 3 down to 0 to 2 before scaling: 2 gives 50%, and 1.25 gives 12.5,
    // which is shown as 12%.
    return Percent((static_cast<double>(v) - 1) * 0.5 * 100);
}

std::string SettingPopup::ElasticityLabel(float v) {
    // Half the value in percent: 1 gives 50%, and 0.75 gives 37.5, which is shown as 38%.
    return Percent(static_cast<double>(v) * 0.5 * 100);
}

std::string SettingPopup::VabiralLabel(float v) {
    return Percent(static_cast<double>(v) * 0.5 * 100);
}

void SettingPopup::Awake() {
    // Setting the sliders raises no change event, so Show writes the labels itself and does not
    // depend on the listeners added below.
    Show(stiffness.get(), SectionSettings::StiffnessSlider());
    Show(elasticity.get(), SectionSettings::ElasticitySlider());
    Show(vabiral.get(), SectionSettings::VibrateSlider());
    // The listeners hold a reference and test it, because a slider may still raise a change after
    // this popup is gone.
    engine::Ref<SettingPopup> self = this;
    if (stiffness)
        stiffness->onValueChanged.AddListener([self](float v) {
            if (self) self->Stiffness(v);
        });
    if (elasticity)
        elasticity->onValueChanged.AddListener([self](float v) {
            if (self) self->Elasticity(v);
        });
    if (vabiral)
        vabiral->onValueChanged.AddListener([self](float v) {
            if (self) self->Vabiral(v);
        });
}

void SettingPopup::Show(engine::Slider* slider, float value) {
    if (!slider) return;
    slider->SetValueWithoutNotify(value);
    // Read back rather than reusing the argument, so the label matches what the slider really
    // holds if it limited or rounded the value.
    const float shown = slider->value();
    if (slider == stiffness.get()) Stiffness(shown);
    if (slider == elasticity.get()) Elasticity(shown);
    if (slider == vabiral.get()) Vabiral(shown);
}

void SettingPopup::OnOpen() {
    gameObject()->SetActive(true);
}

void SettingPopup::OnClose() {
    gameObject()->SetActive(false);
}

void SettingPopup::Stiffness(float value) {
    SetLabel(stiffnessTx, StiffnessLabel(value));
}

void SettingPopup::Elasticity(float value) {
    SetLabel(elasticityTx, ElasticityLabel(value));
}

void SettingPopup::Vabiral(float value) {
    SetLabel(vabiralTx, VabiralLabel(value));
}

void SettingPopup::OnClickApply() {
    // A slider that is not assigned leaves its stored value untouched.
    if (stiffness) SectionSettings::SetStiffnessSlider(stiffness->value());
    if (elasticity) SectionSettings::SetElasticitySlider(elasticity->value());
    if (vabiral) SectionSettings::SetVibrateSlider(vabiral->value());
    OnClose();
}

void SettingPopup::OnClickDefualt() {
    // Storage is reset even when a slider is missing. The sliders are moved as well, so the next
    // opening shows the defaults; all three read 50%.
    SectionSettings::SetStiffnessSlider(kDefaultStiffness);
    SectionSettings::SetElasticitySlider(kDefaultElasticity);
    SectionSettings::SetVibrateSlider(kDefaultVibrate);
    Show(stiffness.get(), kDefaultStiffness);
    Show(elasticity.get(), kDefaultElasticity);
    Show(vabiral.get(), kDefaultVibrate);
    OnClose();
}

ENGINE_REGISTER_COMPONENT(SettingPopup)

}  // namespace game
