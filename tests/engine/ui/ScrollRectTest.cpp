/*
 * Checks how a ScrollRect moves its content under drags, flings and limits. The fixture counts
 * drags and button clicks, and the tests feed pointer input through the harness and read the
 * content's height offset. That offset is 0 with the content's top at the view's top and reaches
 * 2000, content less view, at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// A 1000-high view at the bottom of the screen over 3000 of content anchored to its top, holding a
// button near its top.
class ScrollView : public UiTest {
  protected:
    ScrollView() {
        SceneObject* view = Panel(canvas, "View", {540, 500}, {1080, 1000});
        scroll = view->AddComponent<ScrollRect>();
        content = Element(view, "Content", {}, {})->GetComponent<RectTransform>();
        // With the pivot on the top edge, where the anchors also are, the content position starts
        // at 0.
        content->SetPivot({0.5f, 1});
        content->SetPlacement({0, 1}, {1, 1}, {}, {0, 3000});
        scroll->SetContent(content);
        scroll->onBeginDrag.AddListener([this] { ++drags; });
        // Measured from the content's bottom, so the button's centre is 100 below the top of the
        // content, at screen y 900.
        SceneObject* b = Panel(content->gameObject(), "Item", {540, 2900}, {600, 150});
        b->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    float Position() const { return scroll->contentPosition().y; }
    ScrollRect* scroll;
    RectTransform* content;
    int drags = 0, clicks = 0;
};

TEST_F(ScrollView, DraggingFromAButtonScrollsWithoutClickingIt) {
    h.Drag({540, 900}, {540, 1300}, 0.25f);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Position(), 380);
    h.Tap({540, 900 + Position()});  // the button moved up with the content
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollView, GlidesAfterAFlingAndSlowsDown) {
    h.Drag({540, 200}, {540, 800}, 0.1f);
    float released = Position();
    h.Step(5);
    // Two equal spans of five frames are compared: the second must still move, but less than the
    // first.
    float early = Position() - released;
    h.Step(5);
    float later = Position() - released - early;
    EXPECT_GT(early, 0);
    EXPECT_GT(later, 0);
    EXPECT_LT(later, early);
    h.Step(600);
    // An exact comparison: the glide has to end in a true stop, not in an ever smaller velocity.
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    EXPECT_LE(Position(), 2000 + 1e-3f) << "never rests past the end";
}

TEST_F(ScrollView, ElasticOverscrollGivesWayLessAndSpringsBack) {
    h.PointerDown({540, 800});
    h.Step();
    h.PointerMove({540, 200});  // pulls the top of the content 600 down into the view
    h.Step();
    EXPECT_LT(Position(), 0);
    EXPECT_GT(Position(), -590 + 10) << "an overscroll shows less than the finger moved";
    h.PointerUp();
    h.Step(120);
    EXPECT_NEAR(Position(), 0, 1e-2f);
}

TEST_F(ScrollView, ClampedNeverLeavesTheContent) {
    scroll->SetMovementType(ScrollMovement::Clamped);
    h.Drag({540, 800}, {540, 100}, 0.1f);
    EXPECT_EQ(Position(), 0);
    // Normalized y runs against the content position: 0 is the end of the content, position 2000.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(Position(), 2000, 1e-2f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
}

}  // namespace
