/*
 * Drops boxes onto a static floor and checks which contact callbacks reach which object, in which
 * frame and with what data. The fixture builds the floor and the crate. A test attaches recorders,
 * usually calls Land to run up to the first touch, then changes something and counts what the
 * recorders heard. Land reads groundHears, so a test has to record the floor before calling it.
 * Several tests alter the scene from inside a callback, to pin down that events still queued for
 * other objects stay consistent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestScene.h"
#include "engine/physics/HingeJoint2D.h"

using namespace physics_test;

namespace {

class ContactTest : public ::testing::Test {
  protected:
    // A static floor whose top is at y = 0, and a crate 0.1 above it.
    void SetUp() override {
        // Centre -0.5 with height 1 puts the top at y = 0. NoBody leaves the collider without a
        // rigid body, so the floor reports a null ownRigidbody.
        ground = AddBox(h, "ground", BoxSpec().At({0, -0.5f}).Size({10, 1}).NoBody());
        crate = AddBox(h, "crate", BoxSpec().At({0, 0.6f}));
    }
    // Stops in the frame where the enter arrives, so straight afterwards the newest entries of the
    // floor's recorder belong to that touch. The name must match the object that is expected to
    // land.
    void Land(const std::string& what = "crate") {
        ASSERT_TRUE(h.RunUntil([&] { return groundHears->Count("CollisionEnter " + what) > 0; }, 1));
    }
    Harness h{0.02f};
    SceneObject* ground;
    SceneObject* crate;
    // Stays null until a test records the floor; only tests that do so can call Land.
    PhysicsRecorder* groundHears = nullptr;
};

TEST_F(ContactTest, EnterOnceThenStayEveryStepUntilTheBodiesSleep) {
    groundHears = Record(ground);
    Land();
    // The enter is the latest event at this point, so this is the frame of the touch.
    long entered = groundHears->frames.back();
    h.Step(20);
    std::vector<long> stays = groundHears->FramesOf("CollisionStay crate");
    ASSERT_EQ(stays.size(), 20u);
    // Frame length and fixed step are both 0.02, so each frame runs one step and brings one stay.
    // The first stay comes in the frame after the enter, not in the same one.
    for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], entered + 1 + static_cast<long>(i));

    // Long enough at rest for Box2D to put the crate to sleep.
    h.Advance(2);
    ASSERT_FALSE(crate->GetComponent<RigidBody2D>()->IsAwake());
    // Drops the enter and the stays from before the sleep, so that whatever is left was sent to
    // sleeping bodies.
    groundHears->Clear();
    h.Step(10);
    EXPECT_TRUE(groundHears->events.empty()) << "resting bodies asleep: no stays, no exit";
}

TEST_F(ContactTest, BothSidesAndTheBodyObjectHearWithOrientedContactData) {
    // A body whose collider sits on a child object.
    crate->SetActive(false);
    // The carrier has a body and no collider, the shell a collider and no body. The collider must
    // find the body on its parent, which is checked before the landing.
    SceneObject* carrier = h.Create("carrier");
    carrier->transform()->SetPosition({0, 0.6f, 0});
    carrier->AddComponent<RigidBody2D>();
    SceneObject* shell = AddBox(h, "shell", BoxSpec().At({0, 0.6f}).NoBody(), carrier->transform());
    groundHears = Record(ground);
    PhysicsRecorder* shellHears = Record(shell);
    PhysicsRecorder* crateHears = Record(carrier);
    ASSERT_EQ(shell->GetComponent<Collider2D>()->attachedRigidbody(), carrier->GetComponent<RigidBody2D>());
    Land("shell");

    // The same contact is described once from each side: "own" is the listener, the plain fields
    // are the other party. The reference points into the recorder, and no step runs while it is in
    // use.
    const Collision2D& g = groundHears->collisions.back();
    EXPECT_EQ(g.collider, shell->GetComponent<Collider2D>());
    EXPECT_EQ(g.rigidbody, carrier->GetComponent<RigidBody2D>());
    EXPECT_EQ(g.ownCollider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(g.ownRigidbody, nullptr);
    EXPECT_EQ(g.gameObject()->tag(), "Untagged");
    // A box landing flat touches at both ends of its lower face, x = -0.5 and x = 0.5, hence two
    // points and the fabs below.
    ASSERT_EQ(g.contactCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(g.GetContact(i).point.y, 0, 0.02f);
        EXPECT_NEAR(std::fabs(g.GetContact(i).point.x), 0.5f, 0.02f);
        EXPECT_NEAR(g.GetContact(i).normal.y, -1, 1e-4f) << "from the shell towards the ground";
    }
    // A fall of 0.1 ends at about sqrt(2 * 9.81 * 0.1) = 1.4 downwards, so 1 is a bound with some
    // room.
    EXPECT_LT(g.relativeVelocity.y, -1) << "the shell comes down on the ground";

    ASSERT_EQ(shellHears->Count("CollisionEnter ground"), 1);
    ASSERT_EQ(crateHears->Count("CollisionEnter ground"), 1) << "the body's object hears too";
    // Seen from the shell the other party is the floor, so normal and relative velocity change
    // sign.
    const Collision2D& s = shellHears->collisions.back();
    EXPECT_EQ(s.collider, ground->GetComponent<Collider2D>());
    EXPECT_NEAR(s.normal().y, 1, 1e-4f);
    EXPECT_GT(s.relativeVelocity.y, 1);
}

// Destroys whatever it touches first.
class Crusher : public Component {
  public:
    void OnCollisionEnter(const Collision2D& c) override { scene().Destroy(c.gameObject()); }
};

TEST_F(ContactTest, ACallbackMayDestroyTheOtherBodyMidDispatch) {
    // Starts at the crate's height and so lands in the same step: its enter is still to be
    // delivered when the crate's callback destroys the crate.
    SceneObject* second = AddBox(h, "second", BoxSpec().At({3, 0.6f}));
    ground->AddComponent<Crusher>();
    groundHears = Record(ground);
    std::vector<std::string> victims;
    // Both recorders write to one list that outlives the objects, so it can be read after they are
    // gone.
    Record(crate)->journal = &victims;
    Record(second)->journal = &victims;
    Ref<SceneObject> crateRef = crate, secondRef = second;
    Land();
    EXPECT_EQ(groundHears->Count("CollisionEnter second"), 1);
    // The references are already empty when Land returns: the destruction ran in the frame of the
    // touch.
    EXPECT_FALSE(crateRef);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(victims.empty()) << "an object being destroyed hears nothing more";
    EXPECT_EQ(groundHears->Count("CollisionExit crate"), 1) << "their destruction ended the contacts";
    EXPECT_EQ(groundHears->Count("CollisionExit second"), 1);
    h.Step(5);
    EXPECT_EQ(World(h).contacts().pairCount(), 0u);
}

// Ends the scene on the first touch.
class SceneEnder : public Component {
  public:
    // Lives outside the component, because unloading the scene takes the component's own object
    // too.
    int* counter = nullptr;
    void OnCollisionEnter(const Collision2D&) override {
        ++*counter;
        scene().UnloadNonPersistent();
    }
};

TEST_F(ContactTest, ACallbackMayUnloadTheWholeSceneMidDispatch) {
    AddBox(h, "second", BoxSpec().At({3, 0.6f}));
    int touches = 0;
    ground->AddComponent<SceneEnder>()->counter = &touches;
    // Not Land: the scene and any recorder in it would be gone after the touch.
    h.Advance(0.5f);
    EXPECT_EQ(touches, 1) << "the second landing was never delivered: its objects were gone";
    EXPECT_EQ(h.scene().objectCount(), 0u);
    EXPECT_EQ(World(h).contacts().pairCount(), 0u);
}

// What traps do when hit: come loose, hold on to what hit them, switch something else off.
class Grabber : public Component {
  public:
    RigidBody2D* other = nullptr;
    void OnCollisionEnter(const Collision2D& c) override {
        // Changes three things during one dispatch: the type of its own body, a new joint on the
        // object that hit it, and a third body that has no part in this contact.
        auto* body = gameObject()->GetComponent<RigidBody2D>();
        body->SetBodyType(BodyType::Dynamic);
        auto* hinge = c.gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetEnableCollision(true);  // keep touching what it holds
        hinge->SetConnectedBody(body);
        other->SetSimulated(false);
    }
};

TEST_F(ContactTest, CallbacksMayChangeBodyTypesMakeJointsAndDisableBodies) {
    crate->SetActive(false);
    SceneObject* trap = AddBox(h, "trap", BoxSpec().At({0, 1.5f}).Type(BodyType::Kinematic));
    SceneObject* bystander = AddBox(h, "bystander", BoxSpec().At({4, 0.5f}));
    auto* grabber = trap->AddComponent<Grabber>();
    grabber->other = bystander->GetComponent<RigidBody2D>();
    PhysicsRecorder* trapHears = Record(trap);
    // Moved while inactive. The crate's bottom is then at 2.1 and the trap's top at 2.0, so it
    // falls 0.1 before the touch.
    crate->transform()->SetPosition({0, 2.6f, 0});
    crate->SetActive(true);
    ASSERT_TRUE(h.RunUntil([&] { return trapHears->Count("CollisionEnter crate") > 0; }, 1));
    EXPECT_EQ(trap->GetComponent<RigidBody2D>()->bodyType(), BodyType::Dynamic);
    EXPECT_TRUE(crate->GetComponent<HingeJoint2D>()->live());
    EXPECT_FALSE(bystander->GetComponent<RigidBody2D>()->simulated());
    h.Step(10);
    // The joint keeps collision enabled between the two, so the contact survives: one stay for
    // each of the 10 steps. With collision off, Box2D would end the contact of the joined pair.
    EXPECT_EQ(trapHears->Count("CollisionExit crate"), 0);
    EXPECT_EQ(trapHears->Count("CollisionStay crate"), 10);
}

struct LeaveCase {
    const char* name;
    void (*leave)(SceneObject* crate);
    // False where the crate's object itself is deactivated or destroyed, true where it stays
    // active and loses only its simulation, collider or body.
    bool crateHearsTheExit;
    bool atOnce;  // from the call itself, else when the frame's destruction runs
};

// ContactTest is already a gtest fixture, so only the parameter interface is mixed in.
class ContactLeave : public ContactTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ContactLeave, LeavingTheSimulationSendsTheExitsInThatFrame) {
    groundHears = Record(ground);
    std::vector<std::string> crateHeard;
    Record(crate)->journal = &crateHeard;
    Land();
    h.Step(3);
    // Forgets the enter and the stays, so the list holds only what the crate hears from its
    // leaving onwards.
    crateHeard.clear();
    // An exit sent by the call itself carries the current frame number. A deferred destruction
    // runs in the next Step, whose number is one higher.
    long frame = h.scene().clock().frameCount + (GetParam().atOnce ? 0 : 1);
    GetParam().leave(crate);
    h.Step();
    // Comparing the whole list proves both the frame and that there was just one exit.
    EXPECT_EQ(groundHears->FramesOf("CollisionExit crate"), std::vector<long>{frame});
    long exits = std::count(crateHeard.begin(), crateHeard.end(), "crate: CollisionExit ground");
    EXPECT_EQ(exits, GetParam().crateHearsTheExit ? 1 : 0);
    if (exits) {
        EXPECT_EQ(crateHeard.back(), "crate: CollisionExit ground");
    }
    EXPECT_EQ(World(h).contacts().pairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContactLeave,
    ::testing::Values(
        LeaveCase{"SimulatedOff", [](SceneObject* c) { c->GetComponent<RigidBody2D>()->SetSimulated(false); },
                  true, true},
        LeaveCase{"ColliderDisabled",
                  [](SceneObject* c) { c->GetComponent<Collider2D>()->SetEnabled(false); }, true, true},
        LeaveCase{"ObjectDeactivated", [](SceneObject* c) { c->SetActive(false); }, false, true},
        LeaveCase{"ObjectDestroyed", [](SceneObject* c) { c->scene().Destroy(c); }, false, false},
        LeaveCase{"BodyRemoved", [](SceneObject* c) { c->scene().Destroy(c->GetComponent<RigidBody2D>()); },
                  true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, LayersThatIgnoreEachOtherPassThrough) {
    // Set as (8, 9) and queried below as (9, 8): the order of the two layers does not matter.
    World(h).IgnoreLayerCollision(8, 9);
    ground->SetLayer(8);
    crate->SetLayer(9);
    SceneObject* other = AddBox(h, "other", BoxSpec().At({3, 0.6f}).Layer(10));
    groundHears = Record(ground);
    h.Advance(1);
    // The crate has been in free fall for the whole second, far past the floor, while the box on
    // layer 10 rests at half its height.
    EXPECT_LT(crate->transform()->position().y, -1);
    EXPECT_NEAR(other->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(groundHears->Count("CollisionEnter crate"), 0);
    EXPECT_EQ(groundHears->Count("CollisionEnter other"), 1);
    EXPECT_TRUE(World(h).GetIgnoreLayerCollision(9, 8));

    // The pair is already touching, so the new rule has to end an existing contact, not just
    // prevent new ones.
    World(h).IgnoreLayerCollision(8, 10);  // the resting one drops through from now on
    h.Advance(1);
    EXPECT_LT(other->transform()->position().y, -1);
    EXPECT_EQ(groundHears->Count("CollisionExit other"), 1);
}

}  // namespace
