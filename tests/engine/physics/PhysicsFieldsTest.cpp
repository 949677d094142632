/*
 * Loads physics components from field objects through the type registry and checks that the values
 * arrive, first through the components' getters and then in the Box2D body. Load finds a type by
 * name, adds it to an object and reads the fields into it, while TestReadContext gathers the
 * reader's complaints so the test can assert both that there are none and what one says. The
 * object is inactive while fields are read and is activated afterwards, and the Box2D body is
 * looked at only from then on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/reflect/TypeRegistry.h"

using namespace physics_test;

namespace {

// Keeps error texts in the order they arrive and drops the rest: a deferred reference's callback
// is never run, so a field that names another object would stay unresolved under this context.
class TestReadContext : public ReadContext {
  public:
    std::vector<std::string> errors;
    void Error(const std::string& expected) override { errors.push_back(expected); }
    void PushPath(std::string_view) override {}
    void PopPath() override {}
    void DeferReference(const std::string&, std::function<void(SceneObject*)>) override {}
};

// T has to be the class registered under `type`, because the cast is unchecked. An unknown type
// fails the test and returns null; a failed read also fails it but still returns the component.
// EXPECT is used since the fatal ASSERT forms only compile in functions returning void.
template <class T>
T* Load(SceneObject* o, const char* type, const Json& fields, TestReadContext& ctx) {
    const ComponentType* t = TypeRegistry::Find(type);
    EXPECT_NE(t, nullptr) << type;
    if (!t) return nullptr;
    auto* c = static_cast<T*>(TypeRegistry::AddTo(*o, *t, false));
    EXPECT_TRUE(t->ReadObject(c, fields, ctx)) << type;
    return c;
}

TEST(PhysicsFields, TemplatesSetBodiesCollidersAndJointsByTheirFieldNames) {
    Harness h{0.02f};
    SceneObject* o = h.Create("part");
    o->SetActive(false);
    TestReadContext ctx;
    auto* body = Load<RigidBody2D>(o, "RigidBody2D",
                                   {{"bodyType", "Kinematic"},
                                    {"mass", 2.5},
                                    {"linearDrag", 0.5},
                                    {"angularDrag", 1},
                                    {"gravityScale", 0},
                                    {"simulated", false}},
                                   ctx);
    auto* capsule = Load<CapsuleCollider2D>(
        o, "CapsuleCollider2D", {{"size", {0.4, 1.2}}, {"direction", "Horizontal"}, {"isTrigger", true}},
        ctx);
    auto* hinge = Load<HingeJoint2D>(o, "HingeJoint2D",
                                     {{"useMotor", true},
                                      {"motor", {{"motorSpeed", -1500}, {"maxMotorTorque", 10000}}},
                                      {"useLimits", true},
                                      {"limits", {{"min", -30}, {"max", 60}}},
                                      {"breakForce", "inf"}},
                                     ctx);
    auto* spring = Load<SpringJoint2D>(
        o, "SpringJoint2D",
        {{"distance", 0.94}, {"frequency", 3}, {"dampingRatio", 0.77}, {"autoConfigureDistance", false}},
        ctx);
    // All four loads share one context, so this single check covers every field read above.
    EXPECT_TRUE(ctx.errors.empty());
    EXPECT_EQ(body->bodyType(), BodyType::Kinematic);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    EXPECT_FLOAT_EQ(body->linearDrag(), 0.5f);
    EXPECT_FALSE(body->simulated());
    EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Horizontal);
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, -1500);
    EXPECT_FLOAT_EQ(hinge->limits().max, 60);
    EXPECT_TRUE(std::isinf(hinge->breakForce()));
    EXPECT_FLOAT_EQ(spring->distance(), 0.94f);

    o->SetActive(true);
    EXPECT_EQ(body->b2body()->GetType(), b2_kinematicBody);
    EXPECT_FALSE(body->b2body()->IsEnabled());

    // The context was empty until here, so the one error counted below must come from this read.
    EXPECT_FALSE(TypeRegistry::Find("RigidBody2D")->ReadObject(body, {{"bodyType", "Floating"}}, ctx));
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_EQ(ctx.errors[0], "one of Dynamic, Kinematic, Static");
}

}  // namespace
