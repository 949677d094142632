// Software drawing cost of a full portrait frame: what a headless capture pays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/render/SoftwareBackend.h"

using namespace engine;

namespace {

// The meaning of size depends on kind: the circle and the star use only size.x, as a diameter.
struct Shape {
    int kind;
    Vec2 center, size;
    float angle;
    Color color;
};

// The fixed seed gives the same picture on each run of a build. Kinds repeat every 7 shapes and
// the 0.6 alpha every 4; as 7 and 4 share no factor, each kind comes both opaque and translucent.
// Of 300 shapes, 75 are translucent.
std::vector<Shape> MixedShapes(int count) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920), s(20, 220), a(0, 360), c(0, 1);
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i) {
        float alpha = i % 4 == 0 ? 0.6f : 1.f;
        shapes.push_back(
            {i % 7, {x(rng), y(rng)}, {s(rng), s(rng)}, a(rng), Color(c(rng), c(rng), c(rng), alpha)});
    }
    return shapes;
}

// Each shape is drawn around the origin. Save and Restore enclose the move and the turn, so one
// shape's transform does not carry over to the next.
void DrawShape(Canvas2D& canvas, const Shape& shape) {
    canvas.Save();
    canvas.Translate(shape.center);
    canvas.Rotate(shape.angle);
    Vec2 size = shape.size;
    switch (shape.kind) {
        case 0:
            canvas.FillBox({}, size, shape.color);
            break;
        case 1:
            canvas.FillRoundedBox({}, size, 12, shape.color);
            break;
        case 2:
            canvas.FillCircle({}, size.x * 0.5f, shape.color);
            break;
        case 3:
            canvas.FillCapsule({}, size, shape.color);
            break;
        case 4: {
            std::vector<Vec2> star;
            for (int k = 0; k < 10; ++k) {
                // Ten points, 36 degrees apart, alternate between an outer and an inner radius: 50
                // and 20 for a size.x of 100, which gives five tips.
                float r = (k % 2 ? 0.2f : 0.5f) * size.x, t = k * 3.14159265f / 5;
                star.push_back({r * std::cos(t), r * std::sin(t)});
            }
            canvas.FillPolygon(star, shape.color);
            break;
        }
        case 5:
            canvas.FillBox({}, size, shape.color);
            canvas.StrokeBox({}, size, 4, Color::Black());
            break;
        default: {
            const Vec2 points[4] = {
                {-size.x / 2, 0}, {0, size.y / 2}, {size.x / 4, -size.y / 2}, {size.x / 2, 0}};
            canvas.DrawPolyline(points, 6, shape.color);
        }
    }
    canvas.Restore();
}

void BM_SoftwareFrame300Shapes(benchmark::State& state) {
    SoftwareBackend backend(1080, 1920);
    Canvas2D canvas(backend);
    std::vector<Shape> shapes = MixedShapes(300);
    for (auto _ : state) {
        canvas.BeginFrame(Color(0.9f, 0.92f, 0.95f, 1));
        for (const Shape& shape : shapes) DrawShape(canvas, shape);
        canvas.EndFrame();
        // Makes the compiler assume that memory is read here, so the pixel writes cannot be
        // optimised away.
        benchmark::ClobberMemory();
    }
    state.counters["triangles"] = static_cast<double>(canvas.trianglesDrawn());
}
BENCHMARK(BM_SoftwareFrame300Shapes)->Unit(benchmark::kMillisecond);

// The baseline: the same frame size and clear colour without shapes. Subtracting it from the
// 300-shape time leaves roughly what the shapes cost.
void BM_ClearOnly(benchmark::State& state) {
    SoftwareBackend backend(1080, 1920);
    Canvas2D canvas(backend);
    for (auto _ : state) {
        canvas.BeginFrame(Color(0.9f, 0.92f, 0.95f, 1));
        canvas.EndFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);

}  // namespace
