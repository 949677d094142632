/*
 * Keeps a table of line styles shared by the whole program and cuts paths into dashes. Load asks
 * the table first, then a style file, and registers the outcome, so the next request for that name
 * is answered by Find. Register limits the lengths on entry, which the drawing loops rely on.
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

// Built on first use, so it is ready even for calls made during static initialisation. A map does
// not move its entries, so pointers from Find survive later additions; replacing a style changes
// the object they point to.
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

// A pattern of zeros counts as solid too, since the loop in Dash would never get along the path
// with it.
bool LineStyle::IsSolid() const {
    return pattern.empty() || std::accumulate(pattern.begin(), pattern.end(), 0.f) <= 0.f;
}

std::vector<std::vector<Vec2>> LineStyle::Dash(std::span<const Vec2> path, bool closed, float unit) const {
    std::vector<Vec2> points(path.begin(), path.end());
    if (closed && !points.empty()) points.push_back(points.front());
    if (IsSolid() || unit <= 1e-4f || points.size() < 2) return {points};

    // An odd pattern repeats with on and off swapped, as dash arrays do.
    std::vector<float> lengths = pattern;
    // {1, 2, 3} becomes 1 on, 2 off, 3 on, 1 off, 2 on, 3 off.
    if (lengths.size() % 2 == 1) lengths.insert(lengths.end(), pattern.begin(), pattern.end());
    for (float& len : lengths) len = std::max(len, 0.f) * unit;

    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> current{points[0]};
    size_t index = 0;
    bool on = true;
    float remaining = lengths[0];
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        float length = Vec2::Distance(a, b);
        float pos = 0;
        // Each turn ends one dash or gap inside this segment. With {4, 2.5}, unit 1 and a straight
        // path of 10, dashes cover 0 to 4 and 6.5 to 10, the last cut short by the path's end.
        while (length - pos > remaining) {
            pos += remaining;
            Vec2 q = Vec2::Lerp(a, b, pos / length);
            if (on) {
                current.push_back(q);
                if (current.size() >= 2) pieces.push_back(std::move(current));
                current.clear();
            } else {
                current = {q};
            }
            on = !on;
            index = (index + 1) % lengths.size();
            remaining = lengths[index];
        }
        // What is left of the dash or gap carries into the next segment, so a dash bends round a
        // corner as one piece.
        remaining -= length - pos;
        if (on) current.push_back(b);
    }
    if (on && current.size() >= 2) pieces.push_back(std::move(current));
    return pieces;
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
        // A failed read may have filled in part of the style; clearing both lists makes it solid.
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
        // These minimums keep Stamps moving forward and Displace from dividing by zero.
        layer.spacing = std::max(layer.spacing, 0.05f);
        layer.waveLength = std::max(layer.waveLength, 0.05f);
    }
    // The key is copied first because the style, name included, is moved away on the next line.
    std::string key = style.name;
    Styles()[key] = std::move(style);
}

}  // namespace engine
