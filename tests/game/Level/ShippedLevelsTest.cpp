// The level templates and the walls template as shipped in the assets folder.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "game/Level/HandTutorial.h"
#include "game/Level/LevelContent.h"
#include "game/Player/drag.h"

namespace game {
namespace {

class ShippedLevel : public testing::TestWithParam<int> {};

// Checks one template from the root down: the references its components hold, the objects it must
// contain, and the walls it ends up with after its first frame.
TEST_P(ShippedLevel, LoadsWithALevelContentRootAFloorTheRagdollItsDragAHazardAndStaticWalls) {
    engine::Harness h;
    engine::SceneObject* camera = h.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    engine::SceneObject* level = engine::Templates::Instantiate("Level/lv" + std::to_string(GetParam()));
    ASSERT_NE(level, nullptr);
    h.Step();
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(h.log().Lines().empty()) << h.log().Lines().front().text;

    auto* content = level->GetComponent<LevelContent>();
    ASSERT_NE(content, nullptr);
    engine::SceneObject* ragdoll = level->transform()->Find("Ragdoll")->gameObject();
    auto* dragger = level->transform()->Find("Drag")->gameObject()->GetComponent<drag>();
    ASSERT_NE(dragger, nullptr);
    // Both references must lead to objects of this very instance: the root's to its own Drag
    // object, and that one's to the balance of its own Ragdoll.
    EXPECT_EQ(content->dragging.get(), dragger->gameObject());
    EXPECT_EQ(dragger->Balance.get(), ragdoll->GetComponent<balance>());
    bool hazard = false;
    // One collider anywhere in the level with one of the four tags is enough.
    for (engine::Collider2D* c : level->GetComponentsInChildren<engine::Collider2D>())
        for (const char* tag : {"Trap", "Die", "Heo", "Fire"}) hazard = hazard || c->CompareTag(tag);
    EXPECT_TRUE(hazard);
    engine::SceneObject* floor = level->transform()->Find("Floor")->gameObject();
    EXPECT_NE(floor->GetComponent<engine::BoxCollider2D>(), nullptr);

    const char* walls[] = {"LeftWall", "RightWall", "UpWall", "DownWall"};
    // Same order as the names above, since the loop pairs the two arrays by index.
    engine::SceneObject* placed[] = {content->leftWall, content->rightWall, content->upWall,
                                     content->downWall};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(placed[i], nullptr) << walls[i];
        EXPECT_EQ(placed[i]->name(), walls[i]);
        EXPECT_NE(placed[i]->GetComponent<engine::BoxCollider2D>(), nullptr) << walls[i];
        // The search includes the parents, because a body higher up would take the wall's collider
        // along with it.
        EXPECT_EQ(placed[i]->GetComponentInParent<engine::RigidBody2D>(), nullptr)
            << walls[i] << " is static";
    }
    // The first level teaches the fling with the hand.
    ASSERT_EQ(bool(content->ObHint), GetParam() == 1);
    if (!content->ObHint) return;
    EXPECT_NE(content->ObHint->GetComponentInChildren<HandTutorial>(), nullptr);
    content->HideHint();
    EXPECT_FALSE(content->ObHint->activeSelf());
}

// The end of the range is excluded, so this runs levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace game
