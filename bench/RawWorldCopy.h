#pragma once
// A copy of a physics world for plain Box2D: the same bodies (pose, velocity, damping, mass), fixtures
// (shape, friction, restitution, density, sensor) and joints, with the layer matrix turned into Box2D's
// own category and mask bits. Stepping the copy with b2World::Step is what the world costs without us.
#include <box2d/box2d.h>

#include <memory>

namespace engine {
class PhysicsWorld;
}

namespace bench {

std::unique_ptr<b2World> CopyForRawBox2D(engine::PhysicsWorld& ours);

}  // namespace bench
