#pragma once
// A line through a list of points, in world space or in its object's space, of a width in world units,
// drawn in a line style (its material): "solid", "dashed", "dotted", a registered style, or the resource
// path of a style file (a pattern, or layers of strokes and repeated sprites).
#include <string>
#include <vector>

#include "engine/render/LineStyle.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
  public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point to the first
    float width = 0.1f;
    Color color = Color::White();

    const std::string& material() const { return material_; }
    void SetMaterial(std::string material);

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;

    void Render(Canvas2D& canvas) override;

    template <class F>
    static void Describe(F& f) {
        Renderer::Describe(f);
        f.Field("positions", &LineRenderer::positions);
        f.Field("useWorldSpace", &LineRenderer::useWorldSpace);
        f.Field("loop", &LineRenderer::loop);
        f.Field("width", &LineRenderer::width);
        f.Field("color", &LineRenderer::color);
        f.Field("material", &LineRenderer::material_);
    }

  private:
    std::vector<Vec2> points_;  // the drawn points, kept from frame to frame
    const LineStyle* Style();

    std::string material_ = "solid";
    std::string resolvedFor_;
    const LineStyle* style_ = nullptr;
};

}  // namespace engine
