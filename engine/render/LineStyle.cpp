/*
 * Keeps the table of named line styles and cuts paths into dashes. Load looks in the table first,
 * then tries a style file, and registers the outcome under the requested name, so later lookups
 * end at the table. Register clamps lengths before storing them, and the dash cutter clamps its
 * pattern again as it reads it.
 */
#include "engine/render/LineStyle.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/render/AssetFiles.h"
#include "engine/render/AssetReadContext.h"

namespace engine {
namespace {

// Built on first use. Map nodes do not move when others are added, so pointers handed out by Find
// stay valid; the transparent comparator allows lookup by string_view.
std::map<std::string, LineStyle, std::less<>>& Styles() {
    static std::map<std::string, LineStyle, std::less<>> styles = {
        {"solid", {"solid", {}}},
        {"dashed", {"dashed", {4.f, 2.5f}}},
        {"dotted", {"dotted", {1.f, 1.5f}}},
        {"dashdot", {"dashdot", {4.f, 2.f, 1.f, 2.f}}},
    };
    return styles;
}

}  // namespace

bool LineStyle::IsSolid() const {
    // A pattern of only zeros counts as solid too; in DashInto it would never advance along the
    // path.
    return pattern.empty() || std::accumulate(pattern.begin(), pattern.end(), 0.f) <= 0.f;
}

std::vector<std::vector<Vec2>> LineStyle::Dash(std::span<const Vec2> path, bool closed, float unit) const {
    std::vector<std::vector<Vec2>> pieces;
    // DashInto may leave a spare piece behind the ones it counts; the resize cuts it off.
    pieces.resize(DashInto(path, closed, unit, pieces));
    return pieces;
}

size_t LineStyle::DashInto(std::span<const Vec2> path, bool closed, float unit,
                           std::vector<std::vector<Vec2>>& pieces) const {
    // A closed path runs on back to its first point.
    const size_t count = path.size() + (closed && !path.empty() ? 1 : 0);
    auto point = [&](size_t i) { return i < path.size() ? path[i] : path[0]; };
    size_t used = 0;
    auto next = [&]() -> std::vector<Vec2>& {
        // Growing may move all the pieces, so a reference from an earlier call must not be used
        // after this one.
        if (used == pieces.size()) pieces.emplace_back();
        std::vector<Vec2>& piece = pieces[used++];
        piece.clear();
        return piece;
    };
    // The whole path comes back as one piece, even when it has one point or none, so callers may
    // receive a piece too short to stroke.
    if (IsSolid() || unit <= 1e-4f || count < 2) {
        std::vector<Vec2>& all = next();
        for (size_t i = 0; i < count; ++i) all.push_back(point(i));
        return used;
    }

    // An odd pattern repeats with on and off swapped, as dash arrays do: taking its lengths in turn
    // does just that.
    auto length = [&](size_t index) { return std::max(pattern[index % pattern.size()], 0.f) * unit; };
    const size_t period = pattern.size() % 2 == 1 ? 2 * pattern.size() : pattern.size();
    std::vector<Vec2>* current = &next();
    current->push_back(point(0));
    size_t index = 0;
    bool on = true;
    float remaining = length(0);
    for (size_t i = 0; i + 1 < count; ++i) {
        Vec2 a = point(i), b = point(i + 1);
        float segment = Vec2::Distance(a, b);
        float pos = 0;
        // With pattern {4, 2.5}, unit 1 and a segment of 10, cuts fall at 4 and 6.5, giving pieces
        // 0 to 4 and 6.5 to 10. A zero-length segment never enters the loop, so the division by
        // segment is sound.
        while (segment - pos > remaining) {
            pos += remaining;
            Vec2 q = Vec2::Lerp(a, b, pos / segment);
            if (on) {
                current->push_back(q);
                // The next slot is taken as soon as a dash ends, before its gap is crossed. If the
                // path ends in that gap, the count is lowered again at the end.
                if (current->size() >= 2) current = &next();
                current->clear();
            } else {
                current->assign(1, q);
            }
            on = !on;
            index = (index + 1) % period;
            remaining = length(index);
        }
        // The rest of the current dash or gap carries over to the next segment, so a dash bends
        // round a corner and keeps its length.
        remaining -= segment - pos;
        if (on) current->push_back(b);
    }
    // The piece being built counts only when it is a visible piece of at least two points.
    if (!(on && current->size() >= 2)) --used;
    return used;
}

const LineStyle* LineStyle::Find(std::string_view name) {
    auto& styles = Styles();
    auto it = styles.find(name);
    return it == styles.end() ? nullptr : &it->second;
}

const LineStyle* LineStyle::Load(std::string_view name) {
    if (const LineStyle* style = Find(name)) return style;
    LineStyle loaded{std::string(name), {}};
    std::optional<std::string> file = AssetFiles::Resolve(name, ".json");
    bool ok = false;
    if (file && AssetFiles::Exists(*file)) {
        ok = AssetReadContext::ReadFile(*file, loaded);
    } else {
        Log::Warning("Line style \"" + std::string(name) +
                     "\": expected a style name (solid, dashed, dotted, " +
                     "dashdot) or a style file; drawing it solid");
    }
    // Registered either way, so a missing style is reported only once.
    if (!ok) {
        // Anything a failed read left in the style is discarded, which makes it solid.
        loaded.pattern.clear();
        loaded.layers.clear();
    }
    Register(loaded);
    return Find(name);
}

void LineStyle::Register(LineStyle style) {
    for (float& len : style.pattern) len = std::max(len, 0.f);
    for (LineLayer& layer : style.layers) {
        for (float& len : layer.pattern) len = std::max(len, 0.f);
        // Spacing and wavelength get a floor above zero: 0 or a negative value becomes 0.05 line
        // widths.
        layer.spacing = std::max(layer.spacing, 0.05f);
        layer.waveLength = std::max(layer.waveLength, 0.05f);
    }
    std::string key = style.name;
    // An existing name is overwritten in place, so pointers already held see the new style.
    Styles()[key] = std::move(style);
}

}  // namespace engine
