/*
 * Builds a chain of hinged bodies, once, from Start. GenerateRope checks its inputs, then spawns
 * the segments in order, asking GetSegmentPostition for each place and tying each hinge to the
 * body spawned before it. The order of the segments list is therefore the order along the rope.
 */
#include "game/Trap/MoveTrap/RopeCreator.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/resources/Templates.h"

namespace game {

void RopeCreator::Start() {
    GenerateRope();
}

engine::Vec2 RopeCreator::GetSegmentPostition(int index) const {
    engine::Vec2 a = PointA ? PointA->transform()->position().xy() : transform()->position().xy();
    engine::Vec2 b = PointB ? PointB->transform()->position().xy() : a;
    // With 4 segments, indexes 0 to 3 give t = 0, 0.25, 0.5 and 0.75. The 1.f keeps the division
    // in floats; in integers 1 / 4 would be 0.
    float t = engine::Mathf::Clamp01((1.f / static_cast<float>(segmentsCount)) * static_cast<float>(index));
    return a + (b - a) * t;
}

void RopeCreator::GenerateRope() {
    if (!hingeTemplate || !PointA || !PointB || segmentsCount <= 0) {
        engine::Log::Error("RopeCreator on '" + name() +
                           "': expected PointA, PointB, a hingeTemplate and a segmentsCount above 0");
        return;
    }
    // Filled with nulls up front, so built() is true from here on, and a failed spawn leaves null
    // entries from its index to the end.
    segments.assign(static_cast<size_t>(segmentsCount), nullptr);
    for (int i = 0; i < segmentsCount; ++i) {
        engine::SceneObject* segment =
            engine::Templates::Instantiate(*hingeTemplate, {GetSegmentPostition(i), 0}, 0, transform());
        if (!segment) return;
        segments[static_cast<size_t>(i)] = segment;
        if (i == 0) continue;
        auto* hinge = segment->GetComponent<engine::HingeJoint2D>();
        engine::SceneObject* previous = segments[static_cast<size_t>(i - 1)].get();
        if (hinge && previous) hinge->SetConnectedBody(previous->GetComponent<engine::RigidBody2D>());
    }
}

ENGINE_REGISTER_COMPONENT(RopeCreator)

}  // namespace game
