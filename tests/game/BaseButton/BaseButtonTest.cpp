// The press pulse of the game's buttons: a click sound, the scale pulse, then the action, once.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/BaseButton/BaseButton.h"

namespace game::test {
namespace {

// Follows three presses: the first runs the action, the second falls inside the pulse and is lost,
// and the third comes after it and works again.
TEST(BaseButtonTest, TheActionRunsOnceAfterThePulseAndAPressDuringItIsLost) {
    engine::Harness h;
    engine::SceneObject* o = h.Create("Button");
    // Starting at 2 instead of 1 shows that the pulse grows from the button's own scale and
    // returns to it.
    o->transform()->SetLocalScale({2, 2, 1});
    auto* button = o->AddComponent<engine::Button>();
    auto* pulse = o->AddComponent<BaseButton>();
    pulse->isSound = false;
    int actions = 0;
    pulse->completedAnimCallback.AddListener([&] { ++actions; });
    h.Step();
    button->Press();
    h.Step(2);
    EXPECT_GT(o->transform()->localScale().x, 2) << "pulsing";
    button->Press();
    h.Advance(0.15f);
    // The count would be 2 here if the press during the pulse had been queued.
    EXPECT_EQ(actions, 1);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 2);
    EXPECT_FALSE(pulse->isAnimRun);
    button->Press();
    h.Advance(0.15f);
    EXPECT_EQ(actions, 2);
}

TEST(BaseButtonTest, AButtonHiddenDuringItsPulseIsReadyAgainWhenShown) {
    engine::Harness h;
    engine::SceneObject* o = h.Create("Button");
    auto* pulse = o->AddComponent<BaseButton>();
    pulse->isSound = false;
    h.Step();
    pulse->ButtonClick();
    h.Step();
    // No frame runs between hiding and showing, so the toggle itself has to clear the running flag
    // and restore the scale that the pulse had changed.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(pulse->isAnimRun);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1);
}

}  // namespace
}  // namespace game::test
