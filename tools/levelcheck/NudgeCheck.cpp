/*
 * Turns one fling into up to six slightly altered copies and replays each in a world of its own.
 * Losses calls Of for the copies and keeps the names of those that do not win, in the order Of
 * made them.
 */
#include "tools/levelcheck/NudgeCheck.h"

#include "tools/levelcheck/LevelWorld.h"

namespace levelcheck {

std::vector<Nudge> NudgeCheck::Of(const Fling& fling) {
    std::vector<Nudge> nudges;
    const float shift = static_cast<float>(Frames) * LevelWorld::FrameTime;
    for (float sign : {-1.f, 1.f}) {
        Fling f = fling;
        f.settle += sign * shift;
        // A fling that settles for less than the shift has no early copy, since a play cannot
        // start before time zero.
        if (f.settle < 0) continue;
        nudges.push_back({sign < 0 ? "2 frames early" : "2 frames late", f});
    }
    // The end nudges move back(), which needs at least one point.
    if (fling.path.empty()) return nudges;
    const struct {
        const char* name;
        engine::Vec2 by;
    } ends[] = {{"end 0.1 left", {-Distance, 0}},
                {"end 0.1 right", {Distance, 0}},
                {"end 0.1 down", {0, -Distance}},
                {"end 0.1 up", {0, Distance}}};
    for (const auto& end : ends) {
        Fling f = fling;
        f.path.back() = f.path.back() + end.by;
        nudges.push_back({end.name, f});
    }
    return nudges;
}

std::vector<std::string> NudgeCheck::Losses(int level, const Fling& fling) const {
    std::vector<std::string> losses;
    for (const Nudge& nudge : Of(fling)) {
        LevelWorld world;
        // A level that does not load counts as a loss under each nudge.
        if (world.Load(level) == nullptr || !player_.Play(world, nudge.fling).won)
            losses.push_back(nudge.name);
    }
    return losses;
}

}  // namespace levelcheck
