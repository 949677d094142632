#pragma once
// The ragdoll's feel: stiffness (how hard its joints are to break), elasticity (how springy the drag
// line is) and vibration (how long the camera shakes). The sliders start at the stored values and show
// them in percent; only apply (or default) stores anything, and the game reads the stored values.
#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class SettingPopup : public engine::Component {
  public:
    engine::Ref<engine::Slider> stiffness;
    engine::Ref<engine::Slider> elasticity;
    engine::Ref<engine::Slider> vabiral;
    engine::Ref<engine::Text> stiffnessTx;
    engine::Ref<engine::Text> elasticityTx;
    engine::Ref<engine::Text> vabiralTx;

    static constexpr float kDefaultStiffness = 2;
    static constexpr float kDefaultElasticity = 1;
    static constexpr float kDefaultVibrate = 1;

    // The labels: stiffness runs from 1 (0 %) to 3 (100 %), the others from 0 to 2; an exact half
    // percent goes to the even neighbour.
    static std::string StiffnessLabel(float v);
    static std::string ElasticityLabel(float v);
    static std::string VabiralLabel(float v);

    void OnOpen();
    void OnClose();
    void Stiffness(float value);
    void Elasticity(float value);
    void Vabiral(float value);
    void OnClickApply();
    void OnClickDefualt();

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("stiffness", &SettingPopup::stiffness);
        f.Field("elasticity", &SettingPopup::elasticity);
        f.Field("vabiral", &SettingPopup::vabiral);
        f.Field("stiffnessTx", &SettingPopup::stiffnessTx);
        f.Field("elasticityTx", &SettingPopup::elasticityTx);
        f.Field("vabiralTx", &SettingPopup::vabiralTx);
        f.Method("OnOpen", &SettingPopup::OnOpen);
        f.Method("OnClose", &SettingPopup::OnClose);
        f.Method("OnClickApply", &SettingPopup::OnClickApply);
        f.Method("OnClickDefualt", &SettingPopup::OnClickDefualt);
    }

  private:
    // Sets a slider without raising its change and shows the value.
    void Show(engine::Slider* slider, float value);
};

}  // namespace game
