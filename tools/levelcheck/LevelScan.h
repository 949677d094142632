#pragma once
// What a fling can be made of in a loaded level: the ragdoll's parts (bodies tagged "Player"), the loose
// bodies a finger could also pick up, and the targets: colliders tagged "Trap", "Die", "Heo" or "Fire",
// and every other trigger area (the fuse of a bomb, a pressure plate, the surface of a pool).
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "game/Level/LevelContent.h"

namespace levelcheck {

struct ScannedBody {
    std::string path;  // below the level's root, as Transform::Find takes it
    engine::Vec2 at;   // world position now
};

struct ScannedHazard {
    std::string tag;
    std::string path;
    engine::Rect bounds;  // world bounds of its collider
};

struct LevelScan {
    // Torso and head first: they carry a fling best.
    std::vector<ScannedBody> parts;
    std::vector<ScannedBody> loose;
    std::vector<ScannedHazard> hazards;

    static LevelScan Of(const game::LevelContent& level);
    // The middle of the parts: where the ragdoll stands.
    engine::Vec2 RagdollCentre() const;
};

// The path of `t` below `root` ("Ragdoll/Torso"); empty when t is root or not below it.
std::string PathBelow(const engine::Transform& root, const engine::Transform& t);

}  // namespace levelcheck
