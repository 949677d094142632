#pragma once
// What every backend draws: indexed triangles of vertices in target pixels (origin top-left, y down),
// with a straight (not premultiplied) colour and texture coordinates ((0,0) is the texture's top-left).
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// A backend's handle for a texture; 0 means "untextured".
using TextureId = int;

struct TriangleMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t AddVertex(Vec2 position, Color color, Vec2 uv = {}) {
        vertices.push_back({position, color, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine
