#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// One edge a -> b of a triangle with positive area, inside where A x + B y + C > 0. On a row the inside
// is bounded by x = slope * y + intercept: from the left when A > 0, from the right when A < 0. The
// reversed edge of a neighbouring triangle computes the very same bound, and exactly one of the two
// owns pixel centres lying on it (left bounds include them, right bounds do not).
struct Edge {
    double A = 0, B = 0, C = 0;
    double slope = 0, intercept = 0;

    Edge() = default;
    Edge(Vec2 a, Vec2 b) {
        A = static_cast<double>(a.y) - b.y;
        B = static_cast<double>(b.x) - a.x;
        C = static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
        if (A != 0) {
            slope = -B / A;
            intercept = -C / A;
        }
    }
    double At(double x, double y) const { return A * x + B * y + C; }
    double BoundAt(double y) const { return slope * y + intercept; }
};

// ceil without a library call (std::ceil is one without SSE4.1); v must fit an int.
inline int FastCeil(double v) {
    v = std::min(std::max(v, -1e7), 1e7);
    int i = static_cast<int>(v);
    return i < v ? i + 1 : i;
}

// Target coordinates beyond this are not drawn (their row bounds would not fit an int).
constexpr float kMaxCoordinate = 1e6f;

inline void FillPixels(uint32_t* row, int count, uint32_t word) {
    uint64_t pair = (static_cast<uint64_t>(word) << 32) | word;
    int i = 0;
    for (; i + 2 <= count; i += 2) std::memcpy(row + i, &pair, 8);
    if (i < count) row[i] = word;
}

struct Premultiplied {
    float r, g, b, a;  // colour channels in 0..255 scaled by alpha; alpha in 0..1
};

Premultiplied Premultiply(Color c) {
    float a = std::clamp(c.a, 0.f, 1.f);
    return {std::clamp(c.r, 0.f, 1.f) * a * 255.f, std::clamp(c.g, 0.f, 1.f) * a * 255.f,
            std::clamp(c.b, 0.f, 1.f) * a * 255.f, a};
}

inline uint32_t Pack(unsigned r, unsigned g, unsigned b, unsigned a) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                              static_cast<uint8_t>(a)};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Every byte of c times k / 255, rounded (two bytes at a time in 16-bit lanes).
inline uint32_t ScaleBytes(uint32_t c, uint32_t k) {
    uint32_t rb = (c & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ga = ((c >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

inline void BlendFloat(uint32_t* dst, float r, float g, float b, float a) {
    uint8_t* d = reinterpret_cast<uint8_t*>(dst);
    float keep = 1.f - a;
    d[0] = static_cast<uint8_t>(std::min(r + d[0] * keep + 0.5f, 255.f));
    d[1] = static_cast<uint8_t>(std::min(g + d[1] * keep + 0.5f, 255.f));
    d[2] = static_cast<uint8_t>(std::min(b + d[2] * keep + 0.5f, 255.f));
    d[3] = static_cast<uint8_t>(std::min(a * 255.f + d[3] * keep + 0.5f, 255.f));
}

// The bytes of a and b mixed as a * (256 - f) / 256 + b * f / 256, f in 0..256 (two bytes at a time in
// 16-bit lanes, which the sum cannot overflow).
inline uint32_t MixBytes(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    uint32_t ga = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ga;
}

// floor(v * 256) for texel coordinates (well inside +-4096 texels), without a library call.
inline int FixedFloor8(float v) {
    return static_cast<int>((v + 4096.f) * 256.f) - 4096 * 256;
}

// Bilinear, clamped to the edge, in integers with 8 bits of fraction: the premultiplied texel as RGBA
// bytes of a word.
inline uint32_t SampleWord(const RasterTexture& t, float u, float v) {
    int fx = FixedFloor8(u * static_cast<float>(t.width) - 0.5f);
    int fy = FixedFloor8(v * static_cast<float>(t.height) - 0.5f);
    int ix = fx >> 8, iy = fy >> 8;
    int x0 = std::clamp(ix, 0, t.width - 1), x1 = std::clamp(ix + 1, 0, t.width - 1);
    int y0 = std::clamp(iy, 0, t.height - 1), y1 = std::clamp(iy + 1, 0, t.height - 1);
    const uint8_t* base = t.pixels.data();
    uint32_t p00, p10, p01, p11;
    std::memcpy(&p00, base + (static_cast<size_t>(y0) * t.width + x0) * 4, 4);
    std::memcpy(&p10, base + (static_cast<size_t>(y0) * t.width + x1) * 4, 4);
    std::memcpy(&p01, base + (static_cast<size_t>(y1) * t.width + x0) * 4, 4);
    std::memcpy(&p11, base + (static_cast<size_t>(y1) * t.width + x1) * 4, 4);
    const uint32_t wx = static_cast<uint32_t>(fx & 255), wy = static_cast<uint32_t>(fy & 255);
    return MixBytes(MixBytes(p00, p10, wx), MixBytes(p01, p11, wx), wy);
}

// Interpolated attributes: premultiplied r, g, b (0..255), alpha (0..1), u, v.
constexpr int kAttributes = 6;

template <bool Textured>
void ShadeSpan(uint32_t* row, int count, float a[kAttributes], const float step[kAttributes],
               const RasterTexture* texture) {
    for (int i = 0; i < count; ++i) {
        float r = a[0], g = a[1], b = a[2], alpha = std::clamp(a[3], 0.f, 1.f);
        if constexpr (Textured) {
            const uint32_t texel = SampleWord(*texture, a[4], a[5]);
            if ((texel >> 24) == 0) {  // a clear texel leaves the pixel as it is
                for (int k = 0; k < kAttributes; ++k) a[k] += step[k];
                continue;
            }
            constexpr float k = 1.f / 255.f;
            r *= static_cast<float>(texel & 255u) * k;
            g *= static_cast<float>((texel >> 8) & 255u) * k;
            b *= static_cast<float>((texel >> 16) & 255u) * k;
            alpha *= static_cast<float>(texel >> 24) * k;
        }
        if (alpha > 0.f) BlendFloat(row + i, std::max(r, 0.f), std::max(g, 0.f), std::max(b, 0.f), alpha);
        for (int k = 0; k < (Textured ? kAttributes : 4); ++k) a[k] += step[k];
    }
}

}  // namespace

void Rasterizer::SetTarget(uint32_t* pixels, int width, int height) {
    SetTarget(pixels, width, height, 0, height);
}

void Rasterizer::SetTarget(uint32_t* pixels, int width, int height, int firstRow, int rows) {
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    firstRow_ = std::clamp(firstRow, 0, height);
    endRow_ = std::clamp(firstRow + rows, firstRow_, height);
    ResetClip();
}

void Rasterizer::SetClip(PixelRect clip) {
    clipX0_ = std::clamp(clip.x, 0, width_);
    clipY0_ = std::clamp(clip.y, firstRow_, endRow_);
    clipX1_ = std::clamp(clip.x + clip.width, clipX0_, width_);
    clipY1_ = std::clamp(clip.y + clip.height, clipY0_, endRow_);
}

void Rasterizer::ResetClip() {
    SetClip({0, 0, width_, height_});
}

void Rasterizer::DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                               const RasterTexture* texture) {
    assert(indices.size() % 3 == 0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        assert(indices[i] < vertices.size() && indices[i + 1] < vertices.size() &&
               indices[i + 2] < vertices.size());
        DrawTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texture);
    }
}

void Rasterizer::DrawTriangle(const Vertex& va, const Vertex& vb, const Vertex& vc,
                              const RasterTexture* texture) {
    if (!pixels_) return;
    const Vertex* v[3] = {&va, &vb, &vc};
    Vec2 p0 = va.position, p1 = vb.position, p2 = vc.position;
    double area = (static_cast<double>(p1.x) - p0.x) * (static_cast<double>(p2.y) - p0.y) -
                  (static_cast<double>(p1.y) - p0.y) * (static_cast<double>(p2.x) - p0.x);
    if (!(std::fabs(area) > 1e-9)) return;  // also rejects NaN
    for (Vec2 q : {p0, p1, p2})
        if (!(std::fabs(q.x) < kMaxCoordinate && std::fabs(q.y) < kMaxCoordinate)) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(p1, p2);
        area = -area;
    }
    const Edge edges[3] = {Edge(p1, p2), Edge(p2, p0), Edge(p0, p1)};  // weights of vertex 0, 1, 2

    float minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    const int xFirst = std::max(clipX0_, FastCeil(minX - 0.5)),
              xLast = std::min(clipX1_ - 1, FastCeil(maxX - 0.5));
    if (xFirst > xLast) return;

    Premultiplied c[3] = {Premultiply(v[0]->color), Premultiply(v[1]->color), Premultiply(v[2]->color)};
    const bool flat = !texture && c[0].r == c[1].r && c[0].r == c[2].r && c[0].g == c[1].g &&
                      c[0].g == c[2].g && c[0].b == c[1].b && c[0].b == c[2].b && c[0].a == c[1].a &&
                      c[0].a == c[2].a;
    if (flat && c[0].a <= 0.f) return;

    // Rows are split at the middle vertex: above it the span lies between the long edge and the first
    // short edge, below it between the long edge and the second. Rows are half-open in y (a pixel centre
    // on the lowest y belongs to the triangle, on the highest it does not), so horizontal shared edges
    // are owned once too.
    const Vec2 p[3] = {p0, p1, p2};
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [&](int i, int j) { return p[i].y < p[j].y; });
    // edges[k] is opposite vertex k.
    const Edge& longEdge = edges[order[1]];
    const Edge& upperEdge = edges[order[2]];
    const Edge& lowerEdge = edges[order[0]];
    struct Part {
        const Edge* left;
        const Edge* right;
        int rowBegin, rowEnd;
    };
    auto makePart = [&](const Edge& shortEdge, float ya, float yb) {
        int begin = std::max(clipY0_, FastCeil(ya - 0.5)), end = std::min(clipY1_, FastCeil(yb - 0.5));
        bool longIsLeft = longEdge.A > 0;
        return Part{longIsLeft ? &longEdge : &shortEdge, longIsLeft ? &shortEdge : &longEdge, begin, end};
    };
    const Part parts[2] = {makePart(upperEdge, p[order[0]].y, p[order[1]].y),
                           makePart(lowerEdge, p[order[1]].y, p[order[2]].y)};

    auto forEachSpan = [&](auto&& shade) {
        for (const Part& part : parts) {
            for (int iy = part.rowBegin; iy < part.rowEnd; ++iy) {
                double yc = iy + 0.5;
                int xl = std::max(xFirst, FastCeil(part.left->BoundAt(yc) - 0.5));
                int xr = std::min(xLast, FastCeil(part.right->BoundAt(yc) - 0.5) - 1);
                if (xl <= xr)
                    shade(pixels_ + static_cast<size_t>(iy - firstRow_) * width_ + xl, xl, yc, xr - xl + 1);
            }
        }
    };

    const unsigned src[4] = {static_cast<unsigned>(c[0].r + 0.5f), static_cast<unsigned>(c[0].g + 0.5f),
                             static_cast<unsigned>(c[0].b + 0.5f),
                             static_cast<unsigned>(c[0].a * 255.f + 0.5f)};
    const uint32_t flatWord = Pack(src[0], src[1], src[2], src[3]);
    if (flat && src[3] == 255) {
        forEachSpan([&](uint32_t* row, int, double, int count) { FillPixels(row, count, flatWord); });
        return;
    }
    if (flat) {
        const uint32_t keep = 255 - src[3];
        // Premultiplied, so no byte of the sum can pass 255.
        forEachSpan([&](uint32_t* row, int, double, int count) {
            for (int i = 0; i < count; ++i) row[i] = flatWord + ScaleBytes(row[i], keep);
        });
        return;
    }

    // Attribute planes relative to vertex 0: value = v0 + dx * stepX + dy * stepY, where the steps
    // come from w_i = E_i / area and value = v0 + w1 * (v1 - v0) + w2 * (v2 - v0).
    const double invArea = 1.0 / area;
    const float w1dx = static_cast<float>(edges[1].A * invArea),
                w2dx = static_cast<float>(edges[2].A * invArea);
    const float w1dy = static_cast<float>(edges[1].B * invArea),
                w2dy = static_cast<float>(edges[2].B * invArea);
    const float attr0[kAttributes] = {c[0].r, c[0].g, c[0].b, c[0].a, v[0]->uv.x, v[0]->uv.y};
    const float d1[kAttributes] = {c[1].r - c[0].r, c[1].g - c[0].g,         c[1].b - c[0].b,
                                   c[1].a - c[0].a, v[1]->uv.x - v[0]->uv.x, v[1]->uv.y - v[0]->uv.y};
    const float d2[kAttributes] = {c[2].r - c[0].r, c[2].g - c[0].g,         c[2].b - c[0].b,
                                   c[2].a - c[0].a, v[2]->uv.x - v[0]->uv.x, v[2]->uv.y - v[0]->uv.y};
    float stepX[kAttributes], stepY[kAttributes];
    for (int k = 0; k < kAttributes; ++k) {
        stepX[k] = w1dx * d1[k] + w2dx * d2[k];
        stepY[k] = w1dy * d1[k] + w2dy * d2[k];
    }
    auto shade = [&]<bool Textured>() {
        forEachSpan([&](uint32_t* row, int xl, double yc, int count) {
            float dx = static_cast<float>(xl + 0.5 - p0.x), dy = static_cast<float>(yc - p0.y);
            float a[kAttributes];
            for (int k = 0; k < (Textured ? kAttributes : 4); ++k)
                a[k] = attr0[k] + stepX[k] * dx + stepY[k] * dy;
            ShadeSpan<Textured>(row, count, a, stepX, texture);
        });
    };
    if (texture)
        shade.template operator()<true>();
    else
        shade.template operator()<false>();
}

}  // namespace engine
