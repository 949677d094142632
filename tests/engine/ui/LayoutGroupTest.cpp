/*
 * Checks where layout groups place and size the children of a row. A fixture makes the row and its
 * cells, a template helper adds the chosen group and runs a layout pass, and the tests read the
 * resulting screen rectangles. Y grows upwards, so the top of the row is 400.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// A 1080 x 400 row at the bottom of the screen with three 300 x 200 children.
class RowLayout : public UiTest {
  protected:
    // The cells get no position of their own; the group added later decides it.
    RowLayout() {
        row = Element(canvas, "Row", {540, 200}, {1080, 400});
        for (int i = 0; i < 3; ++i)
            cells.push_back(Panel(row, "Cell", {}, {300, 200})->GetComponent<RectTransform>());
    }
    // The type of group is the template argument, so rows and columns share this setup. One flag
    // sets expansion for both axes.
    template <class Group>
    Group* Arrange(float spacing, TextAnchor alignment, bool expand) {
        auto* g = row->AddComponent<Group>();
        g->SetSpacing(spacing);
        g->SetChildAlignment(alignment);
        g->SetChildForceExpandWidth(expand);
        g->SetChildForceExpandHeight(expand);
        // Lays out at once, so rectangles can be read without running a frame.
        h.scene().System<UiSystem>().Layout();
        return g;
    }
    std::vector<float> Lefts() const {
        std::vector<float> out;
        for (RectTransform* c : cells) out.push_back(c->ScreenRect().x);
        return out;
    }
    SceneObject* row;
    std::vector<RectTransform*> cells;
};

// The size check comes first and leaves the function on a mismatch, which keeps the indexing below
// in range.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-2f) << "child " << i;
}

TEST_F(RowLayout, NegativeSpacingOverlapsCentredChildren) {
    Arrange<HorizontalLayoutGroup>(-100, TextAnchor::MiddleCenter, false);
    // 3 x 300 - 2 x 100 = 700 wide, centred in 1080.
    ExpectNear(Lefts(), {190, 390, 590});
    // Centred vertically as well: (400 - 200) / 2 = 100.
    EXPECT_NEAR(cells[0]->ScreenRect().y, 100, 1e-2f);
    EXPECT_EQ(cells[0]->size(), (Vec2{300, 200}));
}

TEST_F(RowLayout, ForceExpandSharesTheSpareRoomOutAsSlots) {
    Arrange<HorizontalLayoutGroup>(0, TextAnchor::UpperLeft, true);
    // Slots of 360; children keep 300 and sit at the slot's left.
    ExpectNear(Lefts(), {0, 360, 720});
    // Expansion makes the slot 400 high, but the child keeps its 200 and is aligned to the top.
    EXPECT_NEAR(cells[0]->ScreenRect().yMax(), 400, 1e-2f);
}

TEST_F(RowLayout, ControlledChildrenFillTheirSlots) {
    auto* g = Arrange<HorizontalLayoutGroup>(30, TextAnchor::UpperLeft, true);
    g->SetControlChildWidth(true);
    g->SetControlChildHeight(true);
    g->SetPadding({10, 10, 20, 20});
    // Arrange has already run a pass with the old settings, so the new ones need another before
    // they show. The height is 400 less 20 of padding above and below.
    h.scene().System<UiSystem>().Layout();
    // (1080 - 20 - 60) / 3 = 333.33 each, 360 high.
    ExpectNear(Lefts(), {10, 10 + 363.333f, 10 + 2 * 363.333f});
    EXPECT_NEAR(cells[2]->size().x, 333.333f, 1e-2f);
    EXPECT_NEAR(cells[2]->size().y, 360, 1e-2f);
}

TEST_F(RowLayout, VerticalGroupsStackFromTheTopAndSkipInactiveChildren) {
    // Switched off before the group is laid out, so the third cell moves up into the second place.
    cells[1]->gameObject()->SetActive(false);
    Arrange<VerticalLayoutGroup>(-50, TextAnchor::UpperCenter, false);
    EXPECT_NEAR(cells[0]->ScreenRect().yMax(), 400, 1e-2f);
    // First child's height down, then 50 back up for the negative spacing: 250.
    EXPECT_NEAR(cells[2]->ScreenRect().yMax(), 400 - 200 + 50, 1e-2f);
    // (1080 - 300) / 2, centred across the row.
    EXPECT_NEAR(cells[2]->ScreenRect().x, 390, 1e-2f);
}

}  // namespace
