// The level templates and the walls template as shipped in the assets folder.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "game/Level/LevelContent.h"

namespace game {
namespace {

class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, LoadsWithALevelContentRootAFloorAHintAndStaticWalls) {
    engine::Harness h;
    engine::SceneObject* camera = h.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    engine::SceneObject* level = engine::Templates::Instantiate("Level/lv" + std::to_string(GetParam()));
    ASSERT_NE(level, nullptr);
    h.Step();
    EXPECT_TRUE(h.log().Lines().empty()) << h.log().Lines().front().text;

    auto* content = level->GetComponent<LevelContent>();
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->ObHint);
    engine::SceneObject* floor = level->transform()->Find("Floor")->gameObject();
    EXPECT_NE(floor->GetComponent<engine::BoxCollider2D>(), nullptr);

    const char* walls[] = {"LeftWall", "RightWall", "UpWall", "DownWall"};
    engine::SceneObject* placed[] = {content->leftWall, content->rightWall, content->upWall,
                                     content->downWall};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(placed[i], nullptr) << walls[i];
        EXPECT_EQ(placed[i]->name(), walls[i]);
        EXPECT_NE(placed[i]->GetComponent<engine::BoxCollider2D>(), nullptr) << walls[i];
        EXPECT_EQ(placed[i]->GetComponentInParent<engine::RigidBody2D>(), nullptr)
            << walls[i] << " is static";
    }
    content->HideHint();
    EXPECT_FALSE(content->ObHint->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace game
