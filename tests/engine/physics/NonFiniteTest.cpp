// Values that are not finite never reach Box2D: each setter refuses them with one error line, changes
// nothing, and the world goes on stepping with finite poses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsTestScene.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"

using namespace physics_test;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A small jointed world, built anew for each value tried so that one case cannot affect the next.
// The pointers are borrowed from objects in the harness's scene and are good only while the Rig
// lives.
struct Rig {
    Harness h;
    RigidBody2D* body = nullptr;
    SpringJoint2D* spring = nullptr;
    HingeJoint2D* hinge = nullptr;

    Rig() {
        AddBox(h, "Ground", BoxSpec().At({0, -2}).Size({10, 1}).Type(BodyType::Static));
        SceneObject* box = AddBox(h, "Box", BoxSpec().At({0, 0}));
        body = box->GetComponent<RigidBody2D>();
        spring = box->AddComponent<SpringJoint2D>();
        SceneObject* wheel = AddBox(h, "Wheel", BoxSpec().At({3, 0}));
        hinge = wheel->AddComponent<HingeJoint2D>();
        // One step before the test begins, so the bad value meets a world that is already running.
        h.Step();
    }
};

}  // namespace

TEST(NonFinite, EverySetterRefusesItWithOneLineAndTheWorldStaysFinite) {
    struct Case {
        // Must match the log word for word: the test looks for "Physics: ", this text, then the
        // start of the quoted object name.
        const char* operation;
        std::function<void(Rig&, float)> apply;
    };
    const Case cases[] = {
        {"RigidBody2D.SetVelocity",
         [](Rig& s, float v) {
             // Only one component is bad here, and in AddForce below it is the other one, so a
             // check that looked at x alone would not be enough.
             s.body->SetVelocity({v, 1});
         }},
        {"RigidBody2D.SetAngularVelocity", [](Rig& s, float v) { s.body->SetAngularVelocity(v); }},
        {"RigidBody2D.SetMass", [](Rig& s, float v) { s.body->SetMass(v); }},
        {"RigidBody2D.SetLinearDrag", [](Rig& s, float v) { s.body->SetLinearDrag(v); }},
        {"RigidBody2D.SetAngularDrag", [](Rig& s, float v) { s.body->SetAngularDrag(v); }},
        {"RigidBody2D.SetGravityScale", [](Rig& s, float v) { s.body->SetGravityScale(v); }},
        {"RigidBody2D.AddForce",
         [](Rig& s, float v) {
             s.body->AddForce({1, v});
         }},
        {"RigidBody2D.AddForceAtPosition",
         [](Rig& s, float v) {
             // The force is good and the place is bad; both arguments have to be checked.
             s.body->AddForceAtPosition({1, 1}, {v, 0});
         }},
        {"RigidBody2D.AddTorque", [](Rig& s, float v) { s.body->AddTorque(v, ForceMode2D::Impulse); }},
        {"RigidBody2D.MovePosition",
         [](Rig& s, float v) {
             // Both components are bad, yet one line is expected, not one for each.
             s.body->MovePosition({v, v});
         }},
        {"RigidBody2D.MoveRotation", [](Rig& s, float v) { s.body->MoveRotation(v); }},
        {"RigidBody2D: moving the transform",
         [](Rig& s, float v) {
             // Goes through the transform, not through a setter of the body. The log is read after
             // the steps, so a refusal made during a step is counted as well.
             s.body->transform()->SetPosition({v, 0, 0});
         }},
        {"Joint2D.SetAnchor",
         [](Rig& s, float v) {
             s.spring->SetAnchor({v, 0});
         }},
        {"Joint2D.SetConnectedAnchor",
         [](Rig& s, float v) {
             s.spring->SetConnectedAnchor({0, v});
         }},
        {"SpringJoint2D.SetFrequency", [](Rig& s, float v) { s.spring->SetFrequency(v); }},
        {"SpringJoint2D.SetDistance", [](Rig& s, float v) { s.spring->SetDistance(v); }},
        {"SpringJoint2D.SetDampingRatio", [](Rig& s, float v) { s.spring->SetDampingRatio(v); }},
        {"HingeJoint2D.SetMotor",
         [](Rig& s, float v) {
             s.hinge->SetMotor({v, 100});
         }},
        {"HingeJoint2D.SetLimits",
         [](Rig& s, float v) {
             // Negated, so infinity gives a first limit of minus infinity, and minus infinity
             // gives one of plus infinity, above the second limit of 10. NaN stays NaN.
             s.hinge->SetLimits({-v, 10});
         }},
    };
    for (const Case& c : cases) {
        // NaN makes every ordered comparison false, so a test such as "greater than the maximum"
        // lets it through; the two infinities try the range from either end.
        for (float bad : {kNaN, kInf, -kInf}) {
            SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(bad));
            Rig s;
            const float frequency = s.spring->frequency(), damping = s.spring->dampingRatio();
            // Drops whatever the setup logged, so the count below belongs to the refused call and
            // the steps after it.
            s.h.log().Clear();
            c.apply(s, bad);
            // Thirty steps give a bad value time to spread into the poses, and would turn a
            // complaint repeated on each step into many lines.
            s.h.Step(30);
            // An assertion that stops the test, because the lines below read the first entry.
            ASSERT_EQ(s.h.log().Lines().size(), 1u);
            EXPECT_EQ(s.h.log().Lines()[0].level, LogLevel::Error);
            EXPECT_TRUE(s.h.log().Contains(std::string("Physics: ") + c.operation + " on \""))
                << s.h.log().Lines()[0].text;
            EXPECT_EQ(s.spring->frequency(), frequency);
            EXPECT_EQ(s.spring->dampingRatio(), damping);
            // The second body is the wheel's, reached through its hinge, so both jointed bodies
            // are checked.
            for (RigidBody2D* b : {s.body, s.hinge->attachedRigidbody()}) {
                EXPECT_TRUE(std::isfinite(b->position().x) && std::isfinite(b->position().y));
                EXPECT_TRUE(std::isfinite(b->velocity().x) && std::isfinite(b->velocity().y));
                EXPECT_TRUE(std::isfinite(b->rotation()) && std::isfinite(b->angularVelocity()));
            }
        }
    }
}

// A body made where a level (or a ragdoll within it) puts it: not finite, or finite and far past any world
// (rotated children of a huge rotation land on NaN). The body is made at the origin instead, with an
// error line, and Box2D never sees the value; a static collider without a body of its own does the same.
TEST(NonFinite, ABodyPlacedOutsideTheWorldIsMadeAtTheOriginWithOneLine) {
    struct Place {
        Vec2 position;
        float rotation;
    };
    // Besides NaN and infinity: finite places past the limit, one of them on the negative side,
    // and a good position with an infinite rotation. In the last, each coordinate fits a float,
    // whose largest value is about 3.4e38, but their sum or squares would overflow to infinity.
    const Place places[] = {{{kNaN, 0}, 0},  {{kInf, 1}, 0}, {{1e30f, 0}, 0},
                            {{0, -2e6f}, 0}, {{0, 0}, kInf}, {{3e38f, 3e38f}, 0}};
    for (bool withBody : {true, false}) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::to_string(place.position.x) + ", " + std::to_string(place.position.y) + " at " +
                         std::to_string(place.rotation) + (withBody ? " with a body" : " static"));
            Harness h;
            AddBox(h, "Ground", BoxSpec().At({0, -2}).Size({10, 1}).Type(BodyType::Static));
            BoxSpec spec = BoxSpec().At(place.position);
            if (!withBody) spec.NoBody();
            SceneObject* box = h.Create("Holder");
            // Set on the parent, so the box inherits the bad rotation through the hierarchy and
            // holds none itself.
            box->transform()->SetRotation(place.rotation);
            AddBox(h, "Box", spec, box->transform());
            h.Step(30);
            EXPECT_EQ(h.log().Count("placing the body on \"Box\" refused"), 1) << "one line";
            // Searches the scene instead of keeping a pointer, since in the static case the box
            // has no body of its own to point at.
            for (RigidBody2D* b : h.scene().FindObjectsOfType<RigidBody2D>()) {
                EXPECT_TRUE(std::isfinite(b->position().x) && std::isfinite(b->position().y));
                EXPECT_TRUE(std::isfinite(b->velocity().x) && std::isfinite(b->velocity().y));
            }
        }
    }
}

// Moving a body, or the transform of one, far past any world is refused as infinity is.
TEST(NonFinite, MovingABodyFarPastTheWorldIsRefusedWithOneLine) {
    struct Case {
        const char* operation;
        std::function<void(Rig&, float)> apply;
    };
    const Case cases[] = {
        {"RigidBody2D.MovePosition",
         [](Rig& s, float v) {
             // This case moves along x and the next along y, so between them both axes are tried.
             s.body->MovePosition({v, 0});
         }},
        {"RigidBody2D: moving the transform",
         [](Rig& s, float v) {
             s.body->transform()->SetPosition({0, v, 0});
         }},
    };
    for (const Case& c : cases) {
        // The limit is 1e6 from the origin: the first value is twice that, the second is far out
        // on the negative side, and the third is close to the largest float. All are finite, so a
        // check for finiteness alone would accept them.
        for (float far : {2e6f, -1e30f, 3e38f}) {
            SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(far));
            Rig s;
            s.h.log().Clear();
            c.apply(s, far);
            s.h.Step(30);
            ASSERT_EQ(s.h.log().Lines().size(), 1u);
            EXPECT_TRUE(s.h.log().Contains("expected a place within 1e+06 m of the origin"))
                << s.h.log().Lines()[0].text;
            // The box started at the origin and moves little in 30 steps, so a sum under 100 shows
            // that the far place was not taken. A NaN would fail here too, because it is not less
            // than anything.
            EXPECT_LT(std::fabs(s.body->position().x) + std::fabs(s.body->position().y), 100.f);
        }
    }
}
