/*
 * Rebuilds a live Box2D world as a second, independent b2World by reading each object's state back
 * into a definition. CopyForRawBox2D first copies the bodies with their fixtures and records which
 * copy belongs to which original; it then uses that map to attach the copied joints. Collision
 * layers are turned into filter bits as each fixture is made. Contacts and their stored impulses
 * are not carried over, so the copy finds its own on its first step.
 */
#include "bench/RawWorldCopy.h"

#include <cassert>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace bench {
namespace {

// Box2D lets two fixtures collide when each one's category is in the other's mask. Layer 3 becomes
// category 0x0008, and the mask is the low 16 bits of that layer's collision mask. A fixture
// without a collider keeps its filter, and the group index is kept either way.
b2Filter FilterOf(const b2Fixture& fixture, const engine::PhysicsWorld& ours) {
    b2Filter filter = fixture.GetFilterData();
    const engine::Collider2D* collider = engine::Collider2D::FromFixture(&fixture);
    if (!collider) return filter;
    int layer = collider->gameObject()->layer();
    assert(layer < 16 && "Box2D's 16 filter bits hold the first 16 layers only");
    filter.categoryBits = static_cast<uint16>(1u << layer);
    filter.maskBits = static_cast<uint16>(ours.GetLayerCollisionMask(layer) & 0xFFFF);
    return filter;
}

b2Body* CopyBody(b2World& raw, const b2Body& body, const engine::PhysicsWorld& ours) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.allowSleep = body.IsSleepingAllowed();
    def.awake = body.IsAwake();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.enabled = body.IsEnabled();
    def.gravityScale = body.GetGravityScale();
    b2Body* copy = raw.CreateBody(&def);
    // Box2D lists the newest first: creating in reverse keeps the copy's lists in the same order.
    std::vector<const b2Fixture*> fixtures;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
        const b2Fixture* f = *it;
        b2FixtureDef fixture;
        fixture.shape = f->GetShape();
        fixture.friction = f->GetFriction();
        fixture.restitution = f->GetRestitution();
        fixture.restitutionThreshold = f->GetRestitutionThreshold();
        fixture.density = f->GetDensity();
        fixture.isSensor = f->IsSensor();
        fixture.filter = FilterOf(*f, ours);
        // Box2D clones the shape here, so the copy holds no pointer into the source world.
        copy->CreateFixture(&fixture);
    }
    // Must follow the fixtures: adding one makes Box2D recompute the mass from density, which
    // would overwrite these values. Only dynamic bodies have a mass to set.
    if (body.GetType() == b2_dynamicBody) {
        b2MassData mass;
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return copy;
}

void CopyJoint(b2World& raw, b2Joint& joint, b2Body* a, b2Body* b) {
    if (joint.GetType() == e_revoluteJoint) {
        auto& j = static_cast<b2RevoluteJoint&>(joint);
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.collideConnected = j.GetCollideConnected();
        def.localAnchorA = j.GetLocalAnchorA();
        def.localAnchorB = j.GetLocalAnchorB();
        // The limits are measured from this angle. Taking the current pose instead would count a
        // limb already bent by 10 degrees as 0 and shift its limits by as much.
        def.referenceAngle = j.GetReferenceAngle();
        def.enableLimit = j.IsLimitEnabled();
        def.lowerAngle = j.GetLowerLimit();
        def.upperAngle = j.GetUpperLimit();
        def.enableMotor = j.IsMotorEnabled();
        def.motorSpeed = j.GetMotorSpeed();
        def.maxMotorTorque = j.GetMaxMotorTorque();
        raw.CreateJoint(&def);
    } else if (joint.GetType() == e_distanceJoint) {
        auto& j = static_cast<b2DistanceJoint&>(joint);
        b2DistanceJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.collideConnected = j.GetCollideConnected();
        def.localAnchorA = j.GetLocalAnchorA();
        def.localAnchorB = j.GetLocalAnchorB();
        def.length = j.GetLength();
        def.minLength = j.GetMinLength();
        def.maxLength = j.GetMaxLength();
        def.stiffness = j.GetStiffness();
        def.damping = j.GetDamping();
        raw.CreateJoint(&def);
    } else {
        // With asserts compiled out, a joint of another type is left out of the copy.
        assert(!"the copy knows revolute and distance joints only");
    }
}

}  // namespace

std::unique_ptr<b2World> CopyForRawBox2D(engine::PhysicsWorld& ours) {
    b2World& world = ours.b2world();
    auto raw = std::make_unique<b2World>(world.GetGravity());
    std::unordered_map<const b2Body*, b2Body*> copies;
    std::vector<b2Body*> bodies;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) bodies.push_back(body);
    // Backwards for the same reason as the fixtures. All bodies are copied before the joints,
    // since each joint looks up both of its ends and at() throws if one is absent.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) copies[*it] = CopyBody(*raw, **it, ours);
    std::vector<b2Joint*> joints;
    for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) joints.push_back(joint);
    for (auto it = joints.rbegin(); it != joints.rend(); ++it)
        CopyJoint(*raw, **it, copies.at((*it)->GetBodyA()), copies.at((*it)->GetBodyB()));
    return raw;
}

}  // namespace bench
