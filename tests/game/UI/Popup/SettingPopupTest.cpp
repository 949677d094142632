// The settings popup: percent labels of the three sliders, stored only on apply or default.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/Player/StickManPart.h"
#include "game/Player/Tags.h"
#include "game/Player/drag.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Popup/SettingPopup.h"

namespace game::test {
namespace {

// Runs the settings popup twice over: first its label functions alone, then the whole popup on a
// started game. In the scene tests a slider change shows in the label at once, while
// SectionSettings changes only when apply or default is pressed. The stored numbers are then
// followed into play, where the elasticity scales the drag spring and the stiffness scales a
// joint's break force. Each scene test has to reach home and open the popup before it touches a
// slider.
struct LabelRow {
    const char* slider;
    float value;
    const char* label;
};

// Stiffness runs from 1 to 3, so 1.25 is (1.25 - 1) / 2 = 12.5 %, shown as 12, and 1.75 is 37.5 %,
// shown as 38. The other two run from 0 to 2, so 0.25 gives the same 12.5 %. These values are
// exact in binary, which makes them true halves.
TEST(SettingPopupLabels, ShowPercentsWithExactHalvesGoingToTheEvenNeighbour) {
    const LabelRow rows[] = {{"stiffness", 1.0f, "0%"},    {"stiffness", 3.0f, "100%"},
                             {"stiffness", 2.0f, "50%"},   {"stiffness", 1.25f, "12%"},
                             {"stiffness", 1.75f, "38%"},  {"elasticity", 0.25f, "12%"},
                             {"elasticity", 0.75f, "38%"}, {"elasticity", 1.0f, "50%"},
                             {"vabiral", 2.0f, "100%"},    {"vabiral", 0.25f, "12%"}};
    for (const LabelRow& row : rows) {
        // A slider name other than the first two falls through to VabiralLabel.
        std::string label = std::string(row.slider) == "stiffness" ? SettingPopup::StiffnessLabel(row.value)
                            : std::string(row.slider) == "elasticity"
                                ? SettingPopup::ElasticityLabel(row.value)
                                : SettingPopup::VabiralLabel(row.value);
        EXPECT_EQ(label, row.label) << row.slider << " at " << row.value;
    }
}

class SettingPopupTest : public GameScreensTest {
  protected:
    // Looks the component up on each call, so it also finds the new popup after a Restart.
    SettingPopup* Popup() { return Find("SettingPopup")->GetComponent<SettingPopup>(); }
    void Open() {
        Press("Home/SettingGroup/BtnSettings");
        Step();
        ASSERT_TRUE(Active("SettingPopup"));
    }
    // Presses a pulsing button and lets its pulse run out.
    void PressAndWait(const std::string& path) {
        Press(path);
        Advance(0.15f);
    }
};

TEST_F(SettingPopupTest, AFreshInstallReadsFiftyPercentEverywhere) {
    StartOnHome();
    Open();
    EXPECT_EQ(Popup()->stiffnessTx->text(), "50%");
    EXPECT_EQ(Popup()->elasticityTx->text(), "50%");
    EXPECT_EQ(Popup()->vabiralTx->text(), "50%");
    // The ranges explain the 50 %: a stored 2 is the middle of 1 to 3, a stored 1 the middle of 0
    // to 2.
    EXPECT_FLOAT_EQ(Popup()->stiffness->minValue(), 1);
    EXPECT_FLOAT_EQ(Popup()->stiffness->maxValue(), 3);
    EXPECT_FLOAT_EQ(Popup()->elasticity->maxValue(), 2);
}

TEST_F(SettingPopupTest, MovingASliderUpdatesItsLabelAndStoresNothingUntilApplied) {
    StartOnHome();
    Open();
    Popup()->stiffness->SetValue(1.25f);
    Popup()->elasticity->SetValue(1.5f);
    EXPECT_EQ(Popup()->stiffnessTx->text(), "12%");
    EXPECT_EQ(Popup()->elasticityTx->text(), "75%");
    PressAndWait("SettingPopup/Card/BtnClose");
    EXPECT_FALSE(Active("SettingPopup"));
    EXPECT_FLOAT_EQ(SectionSettings::StiffnessSlider(), 2) << "a plain close keeps the stored value";
    EXPECT_FLOAT_EQ(SectionSettings::ElasticitySlider(), 1);

    Open();
    EXPECT_EQ(Popup()->elasticityTx->text(), "75%") << "the slider stays where it was left";
    PressAndWait("SettingPopup/Card/BtnApply");
    EXPECT_FALSE(Active("SettingPopup"));
    EXPECT_FLOAT_EQ(SectionSettings::StiffnessSlider(), 1.25f);
    EXPECT_FLOAT_EQ(SectionSettings::ElasticitySlider(), 1.5f);
    // Apply was pressed without touching this slider, so its default of 1 stays.
    EXPECT_FLOAT_EQ(SectionSettings::VibrateSlider(), 1);

    // With the first open marked as done the game starts on home instead of in level one, and the
    // label below can only come from the stored value.
    Restart([] { SectionSettings::SetFirstOpen(false); });
    Advance(LoadingTime);
    Open();
    EXPECT_EQ(Popup()->stiffnessTx->text(), "12%");
    PressAndWait("SettingPopup/Card/BtnDefault");
    EXPECT_FLOAT_EQ(SectionSettings::StiffnessSlider(), 2);
    EXPECT_FLOAT_EQ(SectionSettings::ElasticitySlider(), 1);
    // Default moves the slider back as well as the store, so label, slider and stored value agree
    // again.
    EXPECT_FLOAT_EQ(Popup()->stiffness->value(), 2);
    EXPECT_EQ(Popup()->stiffnessTx->text(), "50%");
}

TEST_F(SettingPopupTest, AppliedValuesReachTheNextGrabAndTheNextBreak) {
    StartOnHome();
    Open();
    Popup()->elasticity->SetValue(2);
    Popup()->stiffness->SetValue(3);
    PressAndWait("SettingPopup/Card/BtnApply");
    Press("Home/BtnPlay");
    Advance(FadeTime + 0.5f);
    ASSERT_NE(Level(), nullptr);
    engine::Transform* torso = Level()->transform()->Find("Ragdoll/Torso");
    ASSERT_NE(torso, nullptr);
    // The pointer takes screen coordinates, so the torso's world position goes through the camera
    // first.
    engine::Vec3 at = engine::Camera::main()->WorldToScreenPoint(torso->position());
    h().PointerDown({at.x, at.y});
    Step(2);
    auto* dragger = h().scene().FindObjectOfType<drag>();
    ASSERT_TRUE(dragger && dragger->m_SpringJoint);
    EXPECT_FLOAT_EQ(dragger->m_SpringJoint->frequency(), dragger->Frequency * 2 + drag::BaseFrequency);
    h().PointerUp();
    Step();

    StickManPart* part = nullptr;
    // Takes the first part that has a joint; a part without one has no break force to read.
    for (StickManPart* p : h().scene().FindObjectsOfType<StickManPart>())
        if (!part && p->joint) part = p;
    ASSERT_NE(part, nullptr);
    // A body part entering a saw's area: the break force follows the stored stiffness.
    engine::SceneObject* saw = h().Create("Saw");
    saw->SetTag(Tags::Heo);
    // Calls the handler directly, so no physics step or real overlap is needed. The tag is set
    // before it.
    part->OnTriggerEnter(saw->AddComponent<engine::BoxCollider2D>());
    EXPECT_FLOAT_EQ(part->joint->breakForce(), 3 * StickManPart::HeoAreaBreakForce);
}

}  // namespace
}  // namespace game::test
