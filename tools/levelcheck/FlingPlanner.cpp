#include "tools/levelcheck/FlingPlanner.h"

#include <algorithm>
#include <cmath>

namespace levelcheck {
namespace {

// Where a finger can be: inside the level's view (9:16, half-height 5) with a margin, below the top bar.
constexpr float TopOfReach = 4.3f;
constexpr float SideOfReach = 2.55f;
constexpr float BottomOfReach = -4.7f;

// On the screen, and to the thousandth the stored flings keep, so a stored fling replays exactly what was
// tried (a long fling is chaotic enough for the last digits to matter).
engine::Vec2 OnScreen(engine::Vec2 p) {
    auto keep = [](float v) { return static_cast<float>(std::round(static_cast<double>(v) * 1000) / 1000); };
    return {keep(std::clamp(p.x, -SideOfReach, SideOfReach)),
            keep(std::clamp(p.y, BottomOfReach, TopOfReach))};
}

struct Target {
    engine::Vec2 aim;
    std::string name;
};

// The face of the hazard the ragdoll meets: the top of one below it, the bottom of one above it.
engine::Vec2 AimPoint(const engine::Rect& bounds, engine::Vec2 from) {
    engine::Vec2 c = bounds.Center();
    if (c.y > from.y + 0.5f) return {c.x, bounds.yMin()};
    if (c.y < from.y - 0.5f) return {c.x, bounds.yMax()};
    return c;
}

std::vector<Target> Targets(const LevelScan& scan, engine::Vec2 from) {
    std::vector<Target> targets;
    for (const ScannedHazard& h : scan.hazards) {
        engine::Vec2 aim = AimPoint(h.bounds, from);
        bool known = std::any_of(targets.begin(), targets.end(), [&](const Target& t) {
            return engine::Vec2::Distance(t.aim, aim) < FlingPlanner::SameTarget;
        });
        if (!known) targets.push_back({aim, h.path.empty() ? h.tag : h.path});
    }
    std::stable_sort(targets.begin(), targets.end(), [&](const Target& a, const Target& b) {
        return engine::Vec2::Distance(a.aim, from) < engine::Vec2::Distance(b.aim, from);
    });
    return targets;
}

engine::Vec2 Direction(engine::Vec2 from, engine::Vec2 to) {
    engine::Vec2 d = to - from;
    return d.Length() > 1e-4f ? d.Normalized() : engine::Vec2{1, 0};
}

// The finger's ways of getting body P to hazard point H. The held body hangs about a spring's length
// below the finger, so "onto" aims that far above the hazard.
std::vector<Fling> Styles(const std::string& grab, engine::Vec2 p, const Target& t, float settle) {
    const engine::Vec2 h = t.aim;
    const engine::Vec2 dir = Direction(p, h);
    const engine::Vec2 up{0, 1};
    const engine::Vec2 mid = engine::Vec2::Lerp(p, h, 0.5f);
    const float apex = std::max(p.y, h.y) + 2.2f;
    // Over a wall: as high as the screen allows, the body hanging below the finger.
    const float high = std::min(TopOfReach, std::max(p.y, h.y) + 4.5f);
    auto fling = [&](std::vector<engine::Vec2> path, float seconds, float hold, const std::string& how) {
        return Fling{grab, std::move(path), settle, seconds, hold, how + " " + t.name};
    };
    return {
        fling({h + up * 1.1f}, 0.5f, 0.5f, "carry onto"),
        fling({h + dir * 1.6f + up * 1.4f}, 0.35f, 0, "throw past"),
        fling({h - up * 0.2f}, 0.2f, 0.1f, "slam into"),
        fling({{mid.x, apex}, h + up * 1.1f}, 0.8f, 0.3f, "lob over onto"),
        fling({{p.x, high}, {h.x, high}, h + up * 1.1f}, 1.2f, 0.4f, "lift over the top onto"),
        fling({p - dir * 1.2f + up * 0.6f, h + dir * 0.6f + up * 0.8f}, 0.9f, 0, "swing into"),
    };
}

void Append(std::vector<Fling>& into, std::vector<Fling> more) {
    for (Fling& f : more)
        for (engine::Vec2& p : f.path) p = OnScreen(p);
    into.insert(into.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

std::vector<Fling> FlingPlanner::Plan(const LevelScan& scan, int maxTries) {
    std::vector<Fling> plan;
    if (scan.parts.empty() && scan.loose.empty()) return plan;
    const engine::Vec2 centre = scan.parts.empty() ? scan.loose.front().at : scan.RagdollCentre();
    const std::vector<Target> targets = Targets(scan, centre);
    const size_t main = std::min<size_t>(2, scan.parts.size());

    for (float settle : {1.f, 2.2f}) {
        for (const Target& t : targets)
            for (size_t i = 0; i < main; ++i)
                Append(plan, Styles(scan.parts[i].path, scan.parts[i].at, t, settle));
    }
    for (size_t i = main; i < scan.parts.size(); ++i)
        for (const Target& t : targets) {
            std::vector<Fling> limb = Styles(scan.parts[i].path, scan.parts[i].at, t, 1);
            limb.resize(2);
            Append(plan, std::move(limb));
        }
    // A loose body (a ball, a bomb, a crate) brought down on the ragdoll.
    for (const ScannedBody& body : scan.loose) {
        const engine::Vec2 above = centre + engine::Vec2{0, 1.6f};
        std::vector<Fling> moves = {
            {body.path, {above}, 1, 0.6f, 0.6f, "drop " + body.path + " on the ragdoll"},
            {body.path, {above, centre}, 1, 0.6f, 0, "slam " + body.path + " on the ragdoll"}};
        for (const Target& t : targets)
            moves.push_back({body.path, {t.aim}, 1, 0.5f, 0.3f, "push " + body.path + " into " + t.name});
        Append(plan, std::move(moves));
    }
    if (static_cast<int>(plan.size()) > maxTries) plan.resize(static_cast<size_t>(maxTries));
    return plan;
}

}  // namespace levelcheck
