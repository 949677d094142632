/*
 * Checks that a Slider turns pointer positions into values, moves its fill and handle along, and
 * reports changes. The fixture records each reported value in order, so the tests can compare the
 * whole history with the final value. X converts a share of the track into a screen x, for example
 * 0.6 into 620.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// A slider 800 wide from x = 140 to 940 at y = 400, with a fill and a handle in a slide area.
class SliderDrag : public UiTest {
  protected:
    SliderDrag() {
        SceneObject* o = Panel(canvas, "Slider", {540, 400}, {800, 60});
        // Inactive while the fill, handle and listener are attached, so the slider wakes with all
        // of them in place.
        o->SetActive(false);
        slider = o->AddComponent<Slider>();
        SceneObject* fill = Fill(o, "Fill");
        fill->AddComponent<UiImage>();
        SceneObject* area = Fill(o, "HandleArea");
        SceneObject* handle = Panel(area, "Handle", {}, {60, 60});
        slider->SetFillRect(fill->GetComponent<RectTransform>());
        slider->SetHandleRect(handle->GetComponent<RectTransform>());
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        o->SetActive(true);
    }
    float X(float t) const { return 140 + 800 * t; }
    Slider* slider;
    std::vector<float> values;
};

TEST_F(SliderDrag, DraggingChangesTheValueAndReportsEveryChangeOnce) {
    h.Drag({X(0.1f), 400}, {X(0.6f), 420}, 0.5f);
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
    // Stops the test on too few values, since front and back of an empty vector are undefined.
    ASSERT_GE(values.size(), 10u);
    // The press itself already moves the slider from 0 to the touched point, which makes 0.1 the
    // first report.
    EXPECT_NEAR(values.front(), 0.1f, 1e-4f);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]) << "a repeat at " << i;
    EXPECT_EQ(values.back(), slider->value());

    // The fill reaches the value and the handle sits on it.
    Rect fill = slider->fillRect()->ScreenRect();
    EXPECT_NEAR(fill.xMax(), X(0.6f), 1e-2f);
    EXPECT_NEAR(slider->handleRect()->ScreenCenter().x, X(0.6f), 1e-2f);
}

TEST_F(SliderDrag, WholeNumbersReportEachStepOnceAndHoldStillAtTheEnds) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Drops whatever the two settings above may have reported, leaving the drag's values alone.
    values.clear();
    h.Drag({X(0), 400}, {X(1) + 200, 400}, 1.f);  // past the right end
    // There is no 0, because pressing at the left end changes nothing, and a single 10, although
    // the pointer goes 200 past the end.
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(SliderDrag, SettingTheValueFromCodeClampsAndReports) {
    slider->SetValue(3);
    slider->SetValue(3);
    slider->SetValueWithoutNotify(0.25f);
    // The first call is clamped from 3 to 1 and reported, the second changes nothing, and the
    // third is silent by request.
    EXPECT_EQ(values, (std::vector<float>{1}));
    EXPECT_EQ(slider->value(), 0.25f);
}

}  // namespace
