#pragma once
// Colliders and joints of the physics world as plain world-space shapes, for a renderer to draw on top
// of the scene. Colours follow the body's state: dynamic awake, dynamic asleep, kinematic, static, out
// of the simulation; triggers have their own colour; joints are drawn as lines between their anchors.
#include <vector>

#include "engine/core/Vector.h"

class b2World;

namespace engine {

struct DebugDrawData {
    struct Polygon {
        int first = 0;  // into vertices
        int count = 0;
        Color color;
    };
    struct Circle {
        Vec2 center;
        float radius = 0;
        Vec2 axis;  // unit vector along the body's x axis (shows the rotation)
        Color color;
    };
    struct Segment {
        Vec2 a, b;
        Color color;
    };
    std::vector<Vec2> vertices;
    std::vector<Polygon> polygons;
    std::vector<Circle> circles;
    std::vector<Segment> segments;
    std::vector<Vec2> anchors;  // joint anchor points

    void Clear();
};

class PhysicsDebugDraw {
  public:
    static constexpr Color kDynamic{0.9f, 0.7f, 0.7f, 1};
    static constexpr Color kSleeping{0.6f, 0.6f, 0.6f, 1};
    static constexpr Color kKinematic{0.5f, 0.5f, 0.9f, 1};
    static constexpr Color kStatic{0.5f, 0.9f, 0.5f, 1};
    static constexpr Color kDisabled{0.5f, 0.5f, 0.3f, 1};
    static constexpr Color kTrigger{1.0f, 0.8f, 0.2f, 0.6f};
    static constexpr Color kJoint{0.5f, 0.8f, 0.8f, 1};

    static void Collect(const b2World& world, DebugDrawData& out);
};

}  // namespace engine
