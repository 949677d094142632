/*
 * Turns a path into layered strokes and stamps on a canvas. Draw takes the style's layers in
 * order, so later ones cover earlier ones, and skips a layer with neither a sprite nor a positive
 * width. The stroke and stamp helpers close the path by repeating its first point, then multiply
 * the layer's lengths by the line width, because Displace and Stamps work in the path's own units.
 */
#include "engine/render/LinePainter.h"

#include <cmath>

#include "engine/render/PathGeometry.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// The direction turned by a quarter and scaled to length 1: from (0,0) to (2,0) it gives (0,1).
// Coincident points have no direction and give zero instead of a division by zero.
Vec2 LeftNormal(Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length > 1e-6f ? Vec2{-d.y / length, d.x / length} : Vec2{0, 0};
}

// The normal at point i: the mean of its segments' normals.
Vec2 NormalAt(std::span<const Vec2> path, size_t i) {
    Vec2 before = i > 0 ? LeftNormal(path[i - 1], path[i]) : Vec2{};
    Vec2 after = i + 1 < path.size() ? LeftNormal(path[i], path[i + 1]) : Vec2{};
    Vec2 sum = before + after;
    float length = std::sqrt(sum.x * sum.x + sum.y * sum.y);
    // Where the path folds straight back the two normals cancel out, and the earlier one is used.
    return length > 1e-6f ? sum * (1.f / length) : before;
}

void DrawStroke(Canvas2D& canvas, std::span<const Vec2> path, bool closed, float width, Color color,
                const LineLayer& layer) {
    std::vector<Vec2> points(path.begin(), path.end());
    if (closed && !points.empty()) points.push_back(points.front());
    // A wave is resampled every 0.08 line widths, so it looks equally smooth at any width.
    points = LinePainter::Displace(points, layer.offset * width, layer.waveAmplitude * width,
                                   layer.waveLength * width, layer.wavePhase, width * 0.08f);
    LineStyle dashes{"", layer.pattern, {}};
    canvas.StrokePath(points, false, layer.width * width, layer.color * color, &dashes);
}

void DrawStamps(Canvas2D& canvas, std::span<const Vec2> path, bool closed, float width, Color color,
                const LineLayer& layer) {
    std::vector<Vec2> points(path.begin(), path.end());
    if (closed && !points.empty()) points.push_back(points.front());
    // With no amplitude, the wavelength, phase and step passed here are not used.
    if (layer.offset != 0) points = LinePainter::Displace(points, layer.offset * width, 0, 1, 0, width);
    auto stamps = LinePainter::Stamps(points, layer.start * width, layer.spacing * width);
    for (size_t i = 0; i < stamps.size(); ++i) {
        // With three colours, stamps 0, 1, 2 take them in order and stamp 3 starts again at the
        // first.
        Color tint = layer.colors.empty() ? layer.color : layer.colors[i % layer.colors.size()];
        // Saved and restored around each stamp, or the moves, turns and scales would pile up from
        // one to the next.
        canvas.Save();
        canvas.Translate(stamps[i].position);
        canvas.Rotate(stamps[i].direction + layer.angle + layer.angleStep * static_cast<float>(i));
        // Stamp sprites are drawn in line widths, outlines included.
        canvas.Scale({width, width});
        SpriteRenderer::DrawSprite(canvas, *layer.sprite, layer.size, tint * color);
        canvas.Restore();
    }
}

}  // namespace

void LinePainter::Draw(Canvas2D& canvas, std::span<const Vec2> points, bool closed, float width, Color color,
                       const LineStyle& style) {
    for (const LineLayer& layer : style.layers) {
        if (layer.sprite)
            DrawStamps(canvas, points, closed, width, color, layer);
        else if (layer.width > 0)
            DrawStroke(canvas, points, closed, width, color, layer);
    }
}

std::vector<Vec2> LinePainter::Displace(std::span<const Vec2> path, float offset, float amplitude,
                                        float wavelength, float phase, float step) {
    std::vector<Vec2> out;
    if (path.size() < 2) return {path.begin(), path.end()};
    if (amplitude == 0) {
        out.reserve(path.size());
        for (size_t i = 0; i < path.size(); ++i) out.push_back(path[i] + NormalAt(path, i) * offset);
        return out;
    }
    step = std::max(step, 1e-4f);
    float travelled = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vec2 a = path[i], b = path[i + 1];
        float length = Vec2::Distance(a, b);
        Vec2 normal = LeftNormal(a, b);
        // Rounded up so that no piece is longer than `step`: length 1 with step 0.3 gives 4 pieces
        // of 0.25. A segment of no length still gets one piece.
        int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
        // Later segments skip k = 0, since the segment before has already output that shared
        // point.
        for (int k = (i == 0 ? 0 : 1); k <= pieces; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(pieces);
            // Measured from the start of the whole path, so the wave runs on through corners
            // instead of restarting.
            float s = travelled + length * t;
            float side = offset + amplitude * std::sin(2 * kPi * (s / wavelength + phase));
            out.push_back(Vec2::Lerp(a, b, t) + normal * side);
        }
        travelled += length;
    }
    return out;
}

std::vector<LinePainter::Stamp> LinePainter::Stamps(std::span<const Vec2> path, float start, float spacing) {
    std::vector<Stamp> out;
    // A spacing of zero would keep the loop below from ever moving on.
    if (path.size() < 2 || spacing <= 1e-5f) return out;
    float next = std::max(start, 0.f), travelled = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vec2 a = path[i], b = path[i + 1];
        float length = Vec2::Distance(a, b);
        if (length <= 1e-6f) continue;
        float direction = std::atan2(b.y - a.y, b.x - a.x) * 180.f / kPi;
        // `next` carries over between segments: two segments of length 1 with start 0.5 and
        // spacing 1 get stamps at 0.5 and 1.5, the middle of each.
        while (next <= travelled + length) {
            out.push_back({Vec2::Lerp(a, b, (next - travelled) / length), direction});
            next += spacing;
        }
        travelled += length;
    }
    return out;
}

}  // namespace engine
