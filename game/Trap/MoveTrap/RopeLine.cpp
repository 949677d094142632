/*
 * Copies the segment positions into a line renderer every frame. Awake looks up both components;
 * Update does nothing until the rope is built, then matches the point count to the intact segments
 * and rewrites each point.
 */
#include "game/Trap/MoveTrap/RopeLine.h"

namespace game {

void RopeLine::Awake() {
    line = gameObject()->GetComponent<engine::LineRenderer>();
    rope = gameObject()->GetComponent<RopeCreator>();
    if (rope && line && rope->built()) {
        line->SetEnabled(true);
        line->SetPositionCount(IntactCount());
    }
}

int RopeLine::IntactCount() const {
    int count = 0;
    for (const auto& segment : rope->segments) {
        // Stops instead of skipping: with segment 2 of 4 gone the count is 2, though segment 3
        // still exists. Update relies on this to use every index below the count without a null
        // check.
        if (!segment) break;
        ++count;
    }
    return count;
}

void RopeLine::Update() {
    if (!rope || !line || !rope->built()) return;
    int count = IntactCount();
    if (line->positionCount() != count) line->SetPositionCount(count);
    for (int i = 0; i < count; ++i) {
        engine::Vec3 p = rope->segments[static_cast<size_t>(i)]->transform()->position();
        line->SetPosition(i, {p.x, p.y, 0});
    }
}

ENGINE_REGISTER_COMPONENT(RopeLine)

}  // namespace game
