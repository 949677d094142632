/*
 * Checks which interface elements a point hits and in what order, on a small scene built anew for
 * each test. The tests change that scene (a group's blocking, an active flag, an extra canvas, a
 * mask) and compare the names found at a point, front to back. One test goes through the pointer
 * instead, where a frame has to be stepped before the answer is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// A backdrop over the whole canvas, two overlapping buttons (B drawn after A) and an overlay panel above
// them all, inside a canvas group.
class UiRaycast : public UiTest {
  protected:
    UiRaycast() {
        Panel(canvas, "Back", {540, 960}, {1080, 1920});
        a = Panel(canvas, "A", {300, 300}, {200, 200});
        a->AddComponent<Button>();
        b = Panel(canvas, "B", {400, 300}, {200, 200});
        b->AddComponent<Button>();
        // A child's position counts from its parent's lower left corner: the overlay spans 150 to
        // 550 across and 100 to 500 up, and Glass at {200, 200} fills it exactly.
        overlay = Element(canvas, "Overlay", {350, 300}, {400, 400});
        group = overlay->AddComponent<CanvasGroup>();
        Panel(overlay, "Glass", {200, 200}, {400, 400});
    }

    std::vector<std::string> NamesAt(Vec2 p) {
        std::vector<std::string> names;
        for (const UiHit& hit : UiRaycaster::RaycastAll(h.scene(), p)) names.push_back(hit.object->name());
        return names;
    }

    SceneObject *a, *b, *overlay;
    CanvasGroup* group;
};

TEST_F(UiRaycast, ListsEveryElementTopMostFirst) {
    // A spans x 200 to 400 and B 300 to 500, so x 350 lies in both, and under Glass too.
    EXPECT_EQ(NamesAt({350, 300}), (std::vector<std::string>{"Glass", "B", "A", "Back"}));
    EXPECT_EQ(NamesAt({1000, 1800}), (std::vector<std::string>{"Back"}));
}

TEST_F(UiRaycast, AGroupThatDoesNotBlockRaycastsHidesItsChildren) {
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(NamesAt({350, 300}), (std::vector<std::string>{"B", "A", "Back"}));
    // x 250 is left of B's edge at 300, so A is on top once Glass lets the ray through.
    EXPECT_EQ(UiRaycaster::TopHit(h.scene(), {250, 300}), a);
}

TEST_F(UiRaycast, SkipsInactiveAndNonTargetElementsButCountsBareButtonsByTheirRectangle) {
    overlay->SetActive(false);
    b->GetComponent<UiImage>()->SetRaycastTarget(false);
    a->GetComponent<UiImage>()->SetEnabled(false);
    // B's image lets the pointer through; A has no graphic left, so its button counts by its rectangle.
    EXPECT_EQ(NamesAt({350, 300}), (std::vector<std::string>{"A", "Back"}));
    a->GetComponent<Button>()->SetEnabled(false);
    EXPECT_EQ(NamesAt({250, 300}), (std::vector<std::string>{"Back"}));
}

TEST_F(UiRaycast, HigherSortingOrderWinsOverCreationOrder) {
    SceneObject* lower = MakeCanvas("Lower", -1);
    Panel(lower, "UnderEverything", {350, 300}, {100, 100});
    SceneObject* upper = MakeCanvas("Upper", 3);
    Panel(upper, "Popup", {350, 300}, {100, 100});
    // The new panels both cover the point, so the sorting orders -1 and 3 decide which end of the
    // list each takes.
    std::vector<std::string> names = NamesAt({350, 300});
    EXPECT_EQ(names.front(), "Popup");
    EXPECT_EQ(names.back(), "UnderEverything");
}

TEST_F(UiRaycast, AMaskClipsItsChildren) {
    SceneObject* view = Element(canvas, "View", {800, 1000}, {200, 200});
    view->AddComponent<RectMask>();
    Panel(view, "Sticking", {100, 300}, {100, 400});  // reaches 100 above the view
    // The view's top edge is at 1000 + 100 = 1100: y 1050 is inside it, y 1150 is past it.
    EXPECT_EQ(NamesAt({800, 1050}).front(), "Sticking");
    EXPECT_EQ(NamesAt({800, 1150}).front(), "Back");
}

TEST_F(UiRaycast, PointerOverInterfaceOnlyWhenSomethingIsHit) {
    SceneObject* back = canvas->transform()->Find("Back")->gameObject();
    // The backdrop covers the whole canvas, so while it is active no point on the canvas would
    // miss.
    back->SetActive(false);
    h.PointerDown({350, 300});
    h.Step();
    EXPECT_TRUE(UiRaycaster::IsPointerOverInterface());
    h.PointerMove({900, 1500});
    h.Step();
    EXPECT_FALSE(UiRaycaster::IsPointerOverInterface());
}

TEST_F(UiRaycast, TextsAreTargetsByTheirRectangle) {
    overlay->SetActive(false);
    SceneObject* label = Element(b, "Label", {100, 100}, {150, 60});
    label->AddComponent<Text>()->SetText("Play");
    // The label's centre is B's lower left corner {300, 200} plus {100, 100}, the middle of B.
    EXPECT_EQ(NamesAt({400, 300}).front(), "Label");
    label->GetComponent<Text>()->SetRaycastTarget(false);
    EXPECT_EQ(NamesAt({400, 300}).front(), "B");
}

}  // namespace
