/*
 * Checks a helper that presses a button by its path, as a finger would. It returns whether the
 * press was possible, while the click itself arrives through later frames. Each refusal must
 * return false, produce no click and log its reason.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// "Canvas/Home/BtnPlay" with a label, under a home screen.
class PressButtonTest : public UiTest {
  protected:
    // The button spans x 340 to 740 and y 520 to 680, which matters for the popup placed over it
    // later.
    PressButtonTest() {
        home = Fill(canvas, "Home");
        SceneObject* o = Panel(home, "BtnPlay", {540, 600}, {400, 160});
        Element(o, "Label", {200, 80}, {300, 100})->AddComponent<Text>()->SetText("PLAY");
        o->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    SceneObject* home;
    int clicks = 0;
};

TEST_F(PressButtonTest, TapsTheButtonThroughTheInputQueue) {
    EXPECT_TRUE(PressButton(h.scene(), "Canvas/Home/BtnPlay"));
    EXPECT_EQ(clicks, 0) << "nothing happens before the frames run";
    // The click count changes here, not in the call above, so callers have to run frames before
    // they look for the effect.
    h.Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressButtonTest, AButtonCoveredByAnotherElementIsNotPressed) {
    // Spans y 400 to 1200 and x 40 to 1040, covering the whole button. It is a later child of the
    // canvas than the home screen.
    Panel(canvas, "Popup", {540, 800}, {1000, 800});  // drawn over the home screen
    EXPECT_FALSE(PressButton(h.scene(), "Canvas/Home/BtnPlay"));
    // Frames are run after the refusal to prove that no input was queued.
    h.Step(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(h.log().Contains("cannot press button 'Canvas/Home/BtnPlay': 'Canvas/Popup' covers it"));

    // The same popup letting the pointer through no longer covers it.
    canvas->transform()->Find("Popup")->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_TRUE(PressButton(h.scene(), "Canvas/Home/BtnPlay"));
    h.Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressButtonTest, RefusesWhatAFingerCouldNotPress) {
    // Three separate reasons: a path that leads nowhere, an object without a button, and a button
    // whose parent is switched off.
    EXPECT_FALSE(PressButton(h.scene(), "Canvas/Home/BtnStop"));
    EXPECT_FALSE(PressButton(h.scene(), "Canvas/Home"));
    // The button's own active flag is untouched; being under an inactive screen is enough.
    home->SetActive(false);
    EXPECT_FALSE(PressButton(h.scene(), "Canvas/Home/BtnPlay"));
    h.Step(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(h.log().Contains("'Canvas/Home/BtnStop': no such object"));
    EXPECT_TRUE(h.log().Contains("'Canvas/Home': it has no enabled button"));
    EXPECT_TRUE(h.log().Contains("'Canvas/Home/BtnPlay': it is inactive"));
}

}  // namespace
