/*
 * Looks up recorded flings by level and spring settings, turns a fraction of a fling into a finger
 * position, and writes the whole list back out as text. Lookup is a linear scan that needs no
 * sorted list, while writing sorts pointers and leaves the stored order alone. For writing, each
 * fling goes through the reflected field list, is rounded, and is then laid out by hand as one
 * line.
 */
#include "game/Level/WinningFling.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/resources/Resources.h"

namespace game {
namespace {

// Flings hold no object references.
class NoReferences final : public engine::WriteContext {
  public:
    std::string ReferenceTo(const engine::SceneObject*, const char*) override { return ""; }
};

// Floats widen to doubles such as 0.30000001192092896; a thousandth of a unit is plenty for a finger.
void Tidy(engine::Json& j) {
    // Only floating-point numbers are rounded, so integers such as the level stay integers.
    if (j.is_number_float()) {
        j = std::round(j.get<double>() * 1000) / 1000;
    } else if (j.is_structured()) {
        for (engine::Json& child : j) Tidy(child);
    }
}

}  // namespace

// From (0,0) along (3,0), (3,4) at t = 0.5, the total is 7 and 3.5 remains; the first leg uses up
// 3, and 0.5 of the second leg's 4 gives (3, 0.5).
engine::Vec2 WinningFling::PointAlong(engine::Vec2 start, const std::vector<engine::Vec2>& path, float t) {
    if (path.empty()) return start;
    float total = 0;
    engine::Vec2 at = start;
    for (engine::Vec2 p : path) total += engine::Vec2::Distance(at, p), at = p;
    float left = std::clamp(t, 0.f, 1.f) * total;
    at = start;
    for (engine::Vec2 p : path) {
        const float d = engine::Vec2::Distance(at, p);
        // A repeated point makes a leg of length zero; skipping it avoids dividing by zero.
        if (left <= d && d > 0) return engine::Vec2::Lerp(at, p, left / d);
        left -= d;
        at = p;
    }
    // Reached when every leg has zero length, or when rounding leaves a little distance over.
    return path.back();
}

std::shared_ptr<const WinningFlings> WinningFlings::Load(const char* path) {
    return engine::Resources::Load<const WinningFlings>(path);
}

const WinningFling* WinningFlings::Find(int level, float stiffness, float elasticity) const {
    auto it = std::find_if(flings.begin(), flings.end(), [&](const WinningFling& f) {
        // Floats are compared exactly, so a setting that is merely close finds nothing.
        return f.level == level && f.stiffness == stiffness && f.elasticity == elasticity;
    });
    // The result points into the vector, so it lasts only while this object lives and its list is
    // unchanged.
    return it == flings.end() ? nullptr : &*it;
}

std::string WinningFlings::ToJson() const {
    std::vector<const WinningFling*> sorted;
    for (const WinningFling& f : flings) sorted.push_back(&f);
    // Stable, so flings with equal level and settings keep their stored order.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) {
        if (a->level != b->level) return a->level < b->level;
        return std::tie(a->stiffness, a->elasticity) < std::tie(b->stiffness, b->elasticity);
    });
    NoReferences context;
    std::string out = "{\n  \"flings\": [";
    for (size_t i = 0; i < sorted.size(); ++i) {
        engine::Json entry = engine::RecordTypeOf<WinningFling>().WriteObject(sorted[i], context);
        Tidy(entry);
        // The level number first, so the file reads as a list of levels.
        nlohmann::ordered_json line;
        line["level"] = entry["level"];
        // Settings are written only where they are not the defaults.
        const WinningFling& f = *sorted[i];
        for (auto& [key, value] : entry.items()) {
            if (key == "level") continue;
            if (key == "stiffness" && f.stiffness == WinningFling::DefaultStiffness) continue;
            if (key == "elasticity" && f.elasticity == WinningFling::DefaultElasticity) continue;
            line[key] = value;
        }
        out += (i == 0 ? "\n    " : ",\n    ") + line.dump();
    }
    out += sorted.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace game
