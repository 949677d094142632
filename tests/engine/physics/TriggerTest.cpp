/*
 * Checks which trigger callbacks a body with several colliders causes, when they arrive, and how
 * point queries treat triggers. SetUp places the zone in the walker's path and puts a recorder on
 * both before the first step, so no enter can be missed. The two crossing tests then run the
 * harness until the walker is well past the zone and compare the recorded names and frames; the
 * query test works on the starting positions without stepping.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace physics_test;

namespace {

// A body of three parts (colliders on child objects) gliding at 5 m/s through a 1 m wide trigger zone.
class TriggerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zone = AddBox(h, "zone", BoxSpec().At({3, 0}).Size({1, 4}).NoBody().Trigger());
        walker = h.Create("walker");
        auto* body = walker->AddComponent<RigidBody2D>();
        // Without gravity the parts keep their heights of 1, 0 and -1, within the zone's span from
        // -2 to 2, and so reach it in the same step.
        body->SetGravityScale(0);
        body->SetVelocity({5, 0});
        const char* names[] = {"head", "arm", "leg"};
        for (int i = 0; i < 3; ++i)
            AddBox(h, names[i], BoxSpec().At({0, 1.f - static_cast<float>(i)}).Size({0.5f, 0.5f}).NoBody(),
                   walker->transform());
        zoneHears = Record(zone);
        walkerHears = Record(walker);
    }
    Harness h{0.02f};
    SceneObject* zone;
    SceneObject* walker;
    PhysicsRecorder* zoneHears;
    PhysicsRecorder* walkerHears;
};

TEST_F(TriggerTest, EachColliderOfAManyColliderBodyEntersAndExitsOnce) {
    // The last part leaves once its centre passes 3.5 + 0.25 = 3.75, after 0.75 s, so 1.5 s covers
    // the whole crossing.
    h.Advance(1.5f);
    for (const char* part : {"head", "arm", "leg"}) {
        std::string name = part;
        EXPECT_EQ(zoneHears->Count("TriggerEnter " + name), 1) << name;
        EXPECT_EQ(zoneHears->Count("TriggerExit " + name), 1) << name;
    }
    // The zone hears three different names, while the walker hears the same text three times
    // because the other object is the zone each time.
    EXPECT_EQ(walkerHears->Count("TriggerEnter zone"), 3) << "the body's object hears each of its parts";
    EXPECT_EQ(walkerHears->Count("TriggerExit zone"), 3);
    // Same step for all three; within it, parts in the order they were made.
    std::vector<std::string> enters(zoneHears->events.begin(), zoneHears->events.begin() + 3);
    EXPECT_EQ(enters,
              (std::vector<std::string>{"TriggerEnter head", "TriggerEnter arm", "TriggerEnter leg"}));
    EXPECT_NEAR(walker->GetComponent<RigidBody2D>()->velocity().x, 5, 1e-5f) << "triggers never push";
}

TEST_F(TriggerTest, StayArrivesEveryStepBetweenEnterAndExit) {
    h.Advance(1.5f);
    // at(0) throws when the event never came, which fails the test instead of reading past the
    // end.
    long entered = zoneHears->FramesOf("TriggerEnter arm").at(0);
    long exited = zoneHears->FramesOf("TriggerExit arm").at(0);
    // 1.5 m of overlap at 5 m/s: about 15 steps inside.
    EXPECT_NEAR(static_cast<double>(exited - entered), 15, 1);
    std::vector<long> expected;
    // Both ends are left out: the frame of the enter and the frame of the exit must not bring a
    // stay as well.
    for (long f = entered + 1; f < exited; ++f) expected.push_back(f);
    EXPECT_EQ(zoneHears->FramesOf("TriggerStay arm"), expected);
}

TEST_F(TriggerTest, QueriesMaySkipTriggers) {
    PhysicsWorld& world = World(h);
    EXPECT_EQ(world.OverlapPoint({3, 1.5f}), zone->GetComponent<Collider2D>());
    EXPECT_EQ(world.OverlapPoint({3, 1.5f}, {LayerMask::All, QueryTriggers::Ignore}), nullptr);
    // The world's setting decides for queries that do not say; a filter that names Include still
    // finds the zone.
    world.SetQueriesHitTriggers(false);
    EXPECT_EQ(world.OverlapPoint({3, 1.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({3, 1.5f}, {LayerMask::All, QueryTriggers::Include}),
              zone->GetComponent<Collider2D>());
}

}  // namespace
