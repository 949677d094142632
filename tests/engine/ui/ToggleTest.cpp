/*
 * Checks toggles alone and in a group where one being turned on turns the others off. The group
 * fixture stores changes as pairs of toggle index and new state, in the order they arrive, so the
 * tests can check both the final states and the sequence of reports. Taps go through the harness
 * to screen positions, while some changes are made directly from code.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

using SingleToggle = UiTest;

// Three toggles in a row in one group, each with a check mark; every change is recorded.
class ToggleGroupTest : public UiTest {
  protected:
    ToggleGroupTest() {
        SceneObject* row = Element(canvas, "Row", {540, 500}, {900, 200});
        row->SetActive(false);  // group and toggles wired before they wake
        group = row->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            SceneObject* o = Panel(row, "Toggle" + std::to_string(i), {150.f + 300.f * i, 100}, {200, 200});
            Toggle* t = o->AddComponent<Toggle>();
            t->SetGroup(group);
            t->SetGraphic(Panel(o, "Check", {100, 100}, {80, 80})->GetComponent<UiImage>());
            // The index is captured by value, because the loop variable is gone by the time a
            // listener runs.
            t->onValueChanged.AddListener([this, i](bool on) { changes.push_back({i, on}); });
            toggles.push_back(t);
        }
        row->SetActive(true);
        h.Step();  // the group's first frame turns the first toggle on
        // Cleared after the step, so the group's own first switch does not appear in the tests'
        // records.
        changes.clear();
    }
    // The row's left edge is at 540 - 450 = 90, and the toggles are centred 150, 450 and 750 into
    // it: 240, 540 and 840 on the screen.
    Vec2 Centre(int i) const { return {90.f + 300.f * i + 150.f, 500}; }
    bool On(int i) const { return toggles[static_cast<size_t>(i)]->isOn(); }

    struct Change {
        int toggle;
        bool on;
        bool operator==(const Change&) const = default;
    };
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<Change> changes;
};

TEST_F(ToggleGroupTest, AtMostOneIsOnAndEachChangeIsReportedOnce) {
    EXPECT_TRUE(On(0) && !On(1) && !On(2));
    h.Tap(Centre(2));
    EXPECT_TRUE(!On(0) && !On(1) && On(2));
    // The toggle that gives way reports before the one that takes over.
    EXPECT_EQ(changes, (std::vector<Change>{{0, false}, {2, true}}));
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());

    changes.clear();
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(!On(0) && On(1) && !On(2));
    EXPECT_EQ(changes, (std::vector<Change>{{2, false}, {1, true}}));
}

TEST_F(ToggleGroupTest, TheToggleThatIsOnCannotBeClickedOffUnlessTheGroupAllowsIt) {
    h.Tap(Centre(0));
    EXPECT_TRUE(On(0));
    // A refused click must not be reported either, as an off and on pair would be.
    EXPECT_TRUE(changes.empty());
    group->SetAllowSwitchOff(true);
    h.Tap(Centre(0));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<Change>{{0, false}}));
}

TEST_F(SingleToggle, FlipsOnEveryClick) {
    Toggle* t = Panel(canvas, "Sound", {200, 200}, {100, 100})->AddComponent<Toggle>();
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    h.Tap({200, 200});
    h.Tap({200, 200});
    t->SetIsOnWithoutNotify(true);
    // The silent change leaves no third entry, though the state checked next did change.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(t->isOn());
}

}  // namespace
