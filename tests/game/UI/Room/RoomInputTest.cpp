// The room's touch pieces: quick swipes only early in a touch and past a strict threshold, the object of a
// wanted type under the finger, and the drawing order from height.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/UI/Room/InputManager.h"
#include "game/UI/Room/Isometric2D.h"
#include "game/UI/Room/MovingZone.h"
#include "game/UI/Room/RoomItem.h"
#include "game/Utils/PinnedClock.h"

namespace game::test {
namespace {

class RoomInput : public testing::Test {
  protected:
    // The camera must be tagged and in place before a test runs: the touch test below asks
    // Camera::main() to turn world points into screen points. An orthographic size of 5 shows ten
    // world units from bottom to top, so the boxes at the origin are in view.
    RoomInput() {
        engine::SceneObject* cam = h.Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        input = h.Create("Input")->AddComponent<InputManager>();
        // Each listener only adds one to a counter, so a test can tell a single swipe from one
        // reported on several frames.
        input->OnSwipeRight.AddListener([this] { ++right; });
        input->OnSwipeLeft.AddListener([this] { ++left; });
        input->OnSwipeUp.AddListener([this] { ++up; });
        clock.SetNow(start);
    }

    // A touch at (500, 800), then one held frame `later` seconds after it went down, moved by (dx, dy).
    void TouchAndMove(float later, float dx, float dy) {
        // The press gets a frame of its own, so the input manager has seen the finger down at
        // (500, 800) before the move arrives. Press and move in the same frame would leave it no
        // earlier position to measure from.
        h.PointerDown({500, 800});
        h.Step();
        clock.SetNow(start + std::chrono::milliseconds(static_cast<int>(later * 1000)));
        h.PointerMove({500 + dx, 800 + dy});
        h.Step();
        h.Step();  // held still: no further swipe
    }

    engine::Harness h;
    PinnedClock clock{"UTC0"};
    std::chrono::system_clock::time_point start = PinnedClock::Utc(2026, 5, 1, 12, 0, 0);
    InputManager* input = nullptr;
    // Written by the listeners above and shared by all rows of a test, so they are cleared before
    // each touch.
    int right = 0, left = 0, up = 0;
};

TEST_F(RoomInput, SwipesCountOnlyEarlyInTheTouchAndPastTheThreshold) {
    struct Row {
        const char* name;
        float later, dx, dy;
        int right, left, up;
    };
    // The threshold is strict: a move of 10 pixels counts for nothing, one of 15 does. The axes
    // are judged apart, so (-12, 20) is one swipe left and one swipe up from the same move.
    // Positive dy is up, as screen y grows upwards here.
    const Row rows[] = {
        {"fifteen pixels right early", 0.1f, 15, 0, 1, 0, 0},
        {"the same move too late", 0.5f, 15, 0, 0, 0, 0},
        {"exactly the threshold", 0.1f, 10, 0, 0, 0, 0},
        {"both axes at once", 0.1f, -12, 20, 0, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        right = left = up = 0;
        TouchAndMove(row.later, row.dx, row.dy);
        // The finger must be lifted and a frame run, or the next row's press would continue this
        // touch instead of starting a new one.
        h.PointerUp();
        h.Step();
        EXPECT_EQ(right, row.right);
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(up, row.up);
    }
}

TEST_F(RoomInput, TheTouchedObjectIsTheFirstColliderUnderTheFingerCarryingTheType) {
    // Neither box is moved, so both cover the square from -1 to 1 around the origin and one finger
    // touches both.
    auto box = [&](const char* name) {
        engine::SceneObject* o = h.Create(name);
        o->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        return o;
    };
    box("Floor")->AddComponent<MovingZone>();
    engine::SceneObject* sofa = box("Sofa");
    auto* item = sofa->AddComponent<RoomItem>();
    h.Step();
    engine::Vec3 centre = engine::Camera::main()->WorldToScreenPoint({0, 0, 0});
    h.PointerDown({centre.x, centre.y});
    h.Step();
    // With the finger on both boxes, the type asked for decides which one is returned: the sofa
    // for RoomItem, the floor for MovingZone. A box without the component is passed over and does
    // not end the search.
    EXPECT_EQ(input->GetTouchObject<RoomItem>(), item);
    EXPECT_NE(input->GetTouchObject<MovingZone>(), nullptr);
    // A point given by the caller replaces the finger. (5, 5) lies outside both boxes, which gives
    // null although the finger still rests on the sofa.
    EXPECT_EQ(input->GetTouchObject<RoomItem>(engine::Vec3{5, 5, 0}), nullptr);
    EXPECT_FLOAT_EQ(input->MousePosToWorld().z, 80);
}

TEST(Isometric2D, LowerObjectsGetHigherOrdersAndAreDrawnInFront) {
    engine::Harness h;
    struct Row {
        float y, offset;
        int order;
    };
    // The rows fit 5000 - y + offset, rounded down: 2.5 gives 4997.5 and so 4997, 0.4 gives 4999.6
    // and so 4999, and y 1 with offset 2 gives 5001. A positive offset therefore brings an object
    // forward as if it stood lower.
    for (Row row : {Row{2.5f, 0, 4997}, Row{-3, 0, 5003}, Row{0.4f, 0, 4999}, Row{1, 2, 5001}}) {
        engine::SceneObject* o = h.Create("Thing");
        o->transform()->SetPosition({0, row.y, 0});
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        auto* iso = o->AddComponent<Isometric2D>();
        iso->offset = row.offset;
        iso->HandleIsometric2D();
        EXPECT_EQ(sprite->sortingOrder, row.order) << "y " << row.y;
    }
    // Two objects in the same whole step still draw the lower one in front.
    engine::SceneObject* a = h.Create("A");
    engine::SceneObject* b = h.Create("B");
    a->transform()->SetPosition({0, 1.2f, 0});
    b->transform()->SetPosition({0, 1.8f, 0});
    auto* ra = a->AddComponent<engine::SpriteRenderer>();
    auto* rb = b->AddComponent<engine::SpriteRenderer>();
    // Heights 1.2 and 1.8 both round to order 4998, so only the depth can separate them. No frame
    // runs and HandleIsometric2D is not called here, so the values come from adding the component,
    // which is why position and renderer are set first.
    a->AddComponent<Isometric2D>();
    b->AddComponent<Isometric2D>();
    EXPECT_EQ(ra->sortingOrder, rb->sortingOrder);
    EXPECT_GT(ra->sortingDepth, rb->sortingDepth);
}

}  // namespace
}  // namespace game::test
