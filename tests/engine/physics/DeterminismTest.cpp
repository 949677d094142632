/*
 * Runs one busy scene twice and demands bit-identical poses after every frame. The scene mixes
 * hinge chains, falling crates, random kicks from a contact callback and a spring on a moving
 * anchor, so a difference in contact order, random draws or time keeping would show up as a
 * different hash.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"

using namespace physics_test;

namespace {

// Kicks whatever hits it in a random direction.
class Kicker : public Component {
  public:
    void OnCollisionEnter(const Collision2D& c) override {
        // A collider without a body has nothing to push.
        if (c.rigidbody) c.rigidbody->AddForce(Random::InsideUnitCircle() * 3, ForceMode2D::Impulse);
    }
};

// Drags its object round a circle, as a finger would drag the spring's anchor.
class Circler : public Component {
  public:
    void Update() override {
        float t = Time::time();
        // Depends on game time alone, so both runs drag the anchor along the same path: x within 2
        // of 0, y within 1 of 3.
        transform()->SetPosition({std::cos(t * 3) * 2, 3 + std::sin(t * 3), 0});
    }
};

void BuildChain(Harness& h, Vec2 top, int links) {
    RigidBody2D* previous = nullptr;
    for (int i = 0; i < links; ++i) {
        SceneObject* link = AddBox(h, "link", BoxSpec().At({top.x, top.y - 0.6f * i}).Size({0.3f, 0.6f}));
        auto* hinge = link->AddComponent<HingeJoint2D>();
        // The top end of a link 0.6 high. Links are spaced 0.6 apart, so it meets the bottom end
        // of the link above.
        hinge->SetAnchor({0, 0.3f});
        hinge->SetUseLimits(true);
        hinge->SetLimits({-45, 45});
        hinge->SetBreakForce(60);
        // Null for the first link, which hangs from the world; each later one hangs from the link
        // before it.
        hinge->SetConnectedBody(previous);
        previous = link->GetComponent<RigidBody2D>();
    }
}

void BuildScene(Harness& h) {
    AddBox(h, "floor", BoxSpec().At({0, -3}).Size({20, 1}).NoBody())->AddComponent<Kicker>();
    BuildChain(h, {-2, 4}, 6);
    BuildChain(h, {2, 4}, 6);
    for (int i = 0; i < 8; ++i)
        AddBox(h, "crate", BoxSpec().At({-3.f + i, 1.f + 0.3f * i}).Size({0.5f, 0.5f}));
    SceneObject* anchor = h.Create("anchor");
    anchor->AddComponent<RigidBody2D>()->SetBodyType(BodyType::Kinematic);
    anchor->AddComponent<Circler>();
    auto* spring = anchor->AddComponent<SpringJoint2D>();
    // Turned off so that the distance set next stands and is not derived from the positions.
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(0.5f);
    spring->SetFrequency(3);
    spring->SetDampingRatio(0.77f);
    // Eight objects share this name; the test only needs the same one to be found in both runs.
    spring->SetConnectedBody(h.scene().Find("crate")->GetComponent<RigidBody2D>());
}

// Folds position and rotation of the root objects into one number. Mixing depends on order, so the
// roots must come in the same order too.
uint64_t Hash(const Scene& scene) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](float v) {
        uint32_t bits;
        // Takes the raw bits, so even the smallest rounding difference changes the hash.
        std::memcpy(&bits, &v, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    for (Transform* t : scene.Roots()) {
        mix(t->position().x);
        mix(t->position().y);
        mix(t->rotation());
    }
    return hash;
}

std::vector<uint64_t> RunScene() {
    Harness h{1.f / 60};  // frames and steps do not line up: the accumulator varies
    BuildScene(h);
    std::vector<uint64_t> hashes;
    for (int frame = 0; frame < 400; ++frame) {
        h.Step();
        hashes.push_back(Hash(h.scene()));
    }
    return hashes;
}

TEST(Determinism, TheSameSceneAndInputsGiveTheSameTrajectoryTwice) {
    std::vector<uint64_t> first = RunScene();
    std::vector<uint64_t> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    // Stops at the first frame that differs, which is where to start looking.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
    // Guards against a scene that stands still and would match trivially.
    EXPECT_NE(first.front(), first.back()) << "things moved";
}

}  // namespace
