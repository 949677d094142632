#pragma once
// Small value types shared by the physics components, the world and its queries. Angles are degrees,
// lengths metres, masses kilograms, as everywhere in the engine.
#include <cstdint>

#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

class Collider2D;
class RigidBody2D;

// Dynamic bodies move under forces and contacts; kinematic ones only by their velocity or by game code;
// static ones never move by themselves. Contacts need a dynamic body on at least one side.
enum class BodyType { Dynamic, Kinematic, Static };

// Force: integrated over the next physics step (and cleared after it). Impulse: changes velocity at once.
enum class ForceMode2D { Force, Impulse };

// Which colliders a query reports, by layer of their scene object (0-31) and trigger flag.
enum class QueryTriggers { UseWorldSetting, Include, Ignore };

struct LayerMask {
    static constexpr uint32_t All = 0xFFFFFFFFu;
    static constexpr uint32_t Only(int layer) { return 1u << layer; }
    static constexpr uint32_t AllExcept(int layer) { return ~Only(layer); }
    // Game data writes masks as signed 32-bit numbers (-5 is "every layer except layer 2").
    static constexpr uint32_t FromSigned(int32_t mask) { return static_cast<uint32_t>(mask); }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask >> (layer & 31)) & 1u; }
};

struct QueryFilter {
    uint32_t layerMask = LayerMask::All;
    QueryTriggers triggers = QueryTriggers::UseWorldSetting;
};

// A query hit. For point queries, point is the query point and distance 0.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    RigidBody2D* rigidbody = nullptr;  // the body the collider is attached to (null for a static collider)
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // distance as a fraction of the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

// Hinge motor: target speed of the joint's own body relative to the connected one, in degrees per
// second (positive is counter-clockwise), reached with at most maxMotorTorque (N·m).
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    template <class F>
    static void Describe(F& f) {
        f.Field("motorSpeed", &JointMotor2D::motorSpeed);
        f.Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
    }
};

// Hinge limits in degrees, relative to the bodies' angle when the joint was made.
struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
    template <class F>
    static void Describe(F& f) {
        f.Field("min", &JointAngleLimits2D::min);
        f.Field("max", &JointAngleLimits2D::max);
    }
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::BodyType, {engine::BodyType::Dynamic, "Dynamic"},
                  {engine::BodyType::Kinematic, "Kinematic"}, {engine::BodyType::Static, "Static"})
ENGINE_ENUM_NAMES(engine::ForceMode2D, {engine::ForceMode2D::Force, "Force"},
                  {engine::ForceMode2D::Impulse, "Impulse"})
