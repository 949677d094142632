/*
 * Checks how a pointer press is classified as on or off the interface, and how raycast hits are
 * filtered by layer name. Both tests press at a point and step a frame before they query.
 */
#include "game/Utils/InputUtil.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

namespace game {
namespace {

using InputUtilTest = engine::testing::UiTest;

TEST_F(InputUtilTest, ATouchOnAButtonIsOnTheInterfaceAndOneOnEmptySpaceIsNot) {
    Panel(canvas, "Play", {540, 960}, {300, 120})->AddComponent<engine::Button>();

    h.PointerDown({540, 960});
    h.Step();
    EXPECT_TRUE(InputUtil::CheckTouchUI());
    h.PointerUp();
    h.Step();

    h.PointerDown({200, 300});
    h.Step();
    EXPECT_FALSE(InputUtil::CheckTouchUI());
}

TEST_F(InputUtilTest, HitsAreMatchedToTheLayerNamed) {
    engine::SceneObject* panel = Panel(canvas, "Panel", {540, 960}, {300, 120});
    // The panel on layer 5 must match "UI" and not "Default", so a filter that accepted every hit
    // would fail.
    panel->SetLayer(5);
    h.PointerDown({540, 960});
    h.Step();
    auto hits = InputUtil::GetEventSystemRaycastResults();
    EXPECT_TRUE(InputUtil::IsPointerOverUIElement(hits, "UI"));
    EXPECT_FALSE(InputUtil::IsPointerOverUIElement(hits, "Default"));
}

}  // namespace
}  // namespace game
