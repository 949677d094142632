// The loose bomb a finger carries in the "drop it on him" levels: it lies still on a shelf or the floor,
// and goes off (its blast is fire, which wins) the moment it comes down on the stickman.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

struct DropCase {
    const char* name;
    float bombX;  // the ragdoll stands at x 0
    bool goesOff;
};

class LooseBomb : public testing::TestWithParam<DropCase> {};

TEST_P(LooseBomb, GoesOffOnlyWhenItComesDownOnHim) {
    engine::Harness h;
    engine::SceneObject* floor = h.Create("Floor");
    floor->transform()->SetPosition({0, -3.5f, 0});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({20, 1});
    ASSERT_NE(engine::Templates::Instantiate("Prefabs/Ragdoll"), nullptr);
    h.scene().Find("Ragdoll")->transform()->SetPosition({0, -1.78f, 0});
    engine::SceneObject* bomb = engine::Templates::Instantiate("Prefabs/Traps/LooseBomb");
    ASSERT_NE(bomb, nullptr);
    bomb->transform()->SetPosition({GetParam().bombX, 1.5f, 0});
    engine::Transform* blast = bomb->transform()->Find("Blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_FALSE(blast->gameObject()->activeSelf());

    h.Advance(2);
    EXPECT_EQ(blast->gameObject()->activeSelf(), GetParam().goesOff);
    EXPECT_EQ(blast->gameObject()->CompareTag("Fire"), true);
}

INSTANTIATE_TEST_SUITE_P(Drops, LooseBomb,
                         testing::Values(DropCase{"OntoHisHead", 0, true},
                                         DropCase{"BesideHim", 2.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
