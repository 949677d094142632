/*
 * Checks which pointer gestures count as a click on a button and how the button looks while held.
 * A fixture builds a labelled button inside a group and counts clicks through a listener. A table
 * of gestures runs against it, each with the count it should give, and two further tests look at
 * the pressed tint and at a handler that hides its own screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// A button at (300, 300) with a label on it, inside a group; a panel to its right.
class ButtonClick : public UiTest {
  protected:
    // The button covers x 200 to 400 and y 250 to 350, the bounds that the gestures below aim
    // inside or outside of. The label's (100, 50) is measured within the button, which puts it at
    // the centre.
    ButtonClick() {
        group = Element(canvas, "Screen", {540, 960}, {1080, 1920})->AddComponent<CanvasGroup>();
        SceneObject* o = Panel(group->gameObject(), "Button", {300, 300}, {200, 100});
        button = o->AddComponent<Button>();
        Element(o, "Label", {100, 50}, {180, 80})->AddComponent<Text>()->SetText("Go");
        button->onClick.AddListener([this] { ++clicks; });
    }

  public:
    // Public because the gesture lambdas are not members of the fixture and still reach the button
    // and the group.
    Button* button;
    CanvasGroup* group;
    int clicks = 0;
};

// One gesture and the clicks it should produce.
struct ClickCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    // Gets the fixture as well as the harness, so a case can change the button or group before it
    // taps.
    std::function<void(ButtonClick&, Harness&)> act;
    int clicks;
};

// Adds the parameter to the same fixture, so the table and the plain tests share one setup.
class ButtonClickCases : public ButtonClick, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickCases, FiresItsHandlerOnlyForAClickOnIt) {
    GetParam().act(*this, h);
    // Extra frames give a late or repeated click the chance to show up in the count.
    h.Step(3);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Gestures, ButtonClickCases,
                         ::testing::Values(ClickCase{"TapOnTheLabel",
                                                     [](ButtonClick&, Harness& h) {
                                                         // The label lies on top here, so the click has to
                                                         // pass from it to the button that holds it.
                                                         h.Tap({300, 300});
                                                     },
                                                     1},
                                           ClickCase{"TapNextToIt",
                                                     [](ButtonClick&, Harness& h) {
                                                         // x = 500 is 100 past the button's right edge.
                                                         h.Tap({500, 300});
                                                     },
                                                     0},
                                           ClickCase{"PressOnItReleaseOffIt",
                                                     [](ButtonClick&, Harness& h) {
                                                         // A click needs both ends on the button: this drag
                                                         // lets go at x = 600, and the next case starts there
                                                         // instead.
                                                         h.Drag({300, 300}, {600, 300}, 0.2f);
                                                     },
                                                     0},
                                           ClickCase{"PressOffItReleaseOnIt",
                                                     [](ButtonClick&, Harness& h) {
                                                         h.Drag({600, 300}, {300, 300}, 0.2f);
                                                     },
                                                     0},
                                           ClickCase{"TapWhileTheButtonIsNotInteractable",
                                                     [](ButtonClick& t, Harness& h) {
                                                         t.button->SetInteractable(false);
                                                         h.Tap({300, 300});
                                                     },
                                                     0},
                                           ClickCase{"TapWhileItsGroupIsNotInteractable",
                                                     [](ButtonClick& t, Harness& h) {
                                                         // The flag is set on the group alone; the button
                                                         // inside must obey it while its own setting stays as
                                                         // it was.
                                                         t.group->SetInteractable(false);
                                                         h.Tap({300, 300});
                                                     },
                                                     0},
                                           ClickCase{"TwoTaps",
                                                     [](ButtonClick&, Harness& h) {
                                                         h.Tap({300, 300});
                                                         // Slightly off the first tap but still on the
                                                         // button, so both taps count separately.
                                                         h.Tap({310, 290});
                                                     },
                                                     2}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ButtonClick, PressedTintShowsWhileHeldOnly) {
    auto* image = button->gameObject()->GetComponent<UiImage>();
    h.PointerDown({300, 300});
    // Pointer events take effect when a frame runs, so the tint is read after a step.
    h.Step();
    EXPECT_EQ(image->tint(), button->pressedColor());
    h.PointerUp();
    h.Step();
    EXPECT_EQ(image->tint(), button->normalColor());
    // The press alone is not checked for a click; by the release there must be exactly one.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClick, AHandlerThatClosesTheScreenRunsOnce) {
    // Runs next to the counting listener from the fixture. The second tap then lands where the
    // button was, and an inactive screen must not react.
    button->onClick.AddListener([this] { group->gameObject()->SetActive(false); });
    h.Tap({300, 300});
    h.Tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
