#include "tools/levelcheck/LevelScan.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/Scene.h"

namespace levelcheck {
namespace {

constexpr std::array<const char*, 4> kHazardTags = {"Trap", "Die", "Heo", "Fire"};
// The touch probe never sees this layer (the hazards' trigger areas live there).
constexpr int kUntouchableLayer = 2;

int PartRank(const std::string& path) {
    auto ends = [&](const char* name) {
        std::string n(name);
        return path.size() >= n.size() && path.compare(path.size() - n.size(), n.size(), n) == 0;
    };
    if (ends("Torso")) return 0;
    if (ends("Head")) return 1;
    return 2;
}

bool IsHazardTag(const std::string& tag) {
    return std::find(kHazardTags.begin(), kHazardTags.end(), tag) != kHazardTags.end();
}

}  // namespace

std::string PathBelow(const engine::Transform& root, const engine::Transform& t) {
    std::string path;
    for (const engine::Transform* at = &t; at != nullptr; at = at->parent()) {
        if (at == &root) return path;
        path = path.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + path;
    }
    return {};
}

LevelScan LevelScan::Of(const game::LevelContent& level) {
    LevelScan scan;
    const engine::Transform& root = *level.transform();
    std::vector<const engine::RigidBody2D*> seen;
    // Hazards anywhere: a level's pooled cars stand at the top of the scene, outside the level.
    for (engine::Collider2D* collider : level.scene().FindObjectsOfType<engine::Collider2D>()) {
        if (!collider->inWorld()) continue;
        engine::SceneObject* object = collider->gameObject();
        const bool inLevel = object->transform()->IsChildOf(&root);
        std::string path = inLevel ? PathBelow(root, *object->transform()) : object->name();
        // A trigger area of the level (a bomb's fuse, a pressure plate, a pool's surface) is where something
        // happens, tagged or not.
        const bool ragdoll = object->CompareTag("Player");
        if (IsHazardTag(object->tag()) || (inLevel && collider->isTrigger() && !ragdoll))
            scan.hazards.push_back({object->tag(), path, collider->bounds()});
        // Bodies to press on: the level's own (a press path is taken below the level's root).
        engine::RigidBody2D* body = collider->attachedRigidbody();
        if (!inLevel || body == nullptr || collider->isTrigger() || object->layer() == kUntouchableLayer)
            continue;
        // A finger on any of a body's colliders takes the body (a crate whose box is drawn by a child).
        engine::SceneObject* held = body->gameObject();
        if (!held->transform()->IsChildOf(&root) || std::find(seen.begin(), seen.end(), body) != seen.end())
            continue;
        seen.push_back(body);
        ScannedBody scanned{PathBelow(root, *held->transform()), engine::Vec2(held->transform()->position())};
        (ragdoll ? scan.parts : scan.loose).push_back(scanned);
    }
    std::stable_sort(scan.parts.begin(), scan.parts.end(), [](const ScannedBody& a, const ScannedBody& b) {
        return PartRank(a.path) < PartRank(b.path);
    });
    return scan;
}

engine::Vec2 LevelScan::RagdollCentre() const {
    if (parts.empty()) return {};
    engine::Vec2 sum{};
    for (const ScannedBody& p : parts) sum = sum + p.at;
    return sum * (1.f / static_cast<float>(parts.size()));
}

}  // namespace levelcheck
