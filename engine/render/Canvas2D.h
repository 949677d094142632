#pragma once
// Immediate-mode drawing over a RenderBackend. Coordinates start as pixels of the logical screen with the
// origin at the bottom-left and y up (the screen is fitted into the target, keeping its aspect); a
// transform stack of affine matrices maps the caller's local units onto them, so a camera's
// world-to-screen mapping and an object's placement simply compose. Shapes are tessellated in target
// pixels with a fringe of one physical pixel, so edges stay smooth at any scale.
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/LineStyle.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Affine2.h"

namespace engine {

class ImageTextureCache;
class TextRenderer;

class Canvas2D {
  public:
    explicit Canvas2D(RenderBackend& backend);
    ~Canvas2D();
    Canvas2D(const Canvas2D&) = delete;
    Canvas2D& operator=(const Canvas2D&) = delete;

    RenderBackend& backend() const { return backend_; }
    // The logical screen of the current frame.
    Vec2 screenSize() const { return screenSize_; }

    // A frame: clears, resets the transform stack and the clip; EndFrame draws what is pending and
    // presents. screenSize: the logical screen drawn in (zero: the target's own size).
    void BeginFrame(Color clear, Vec2 screenSize = {});
    void EndFrame();
    // Sends pending triangles to the backend (done automatically when needed).
    void Flush();

    // Transform stack. Concat(m) applies m before the current transform (m maps into the current units).
    void Save();
    void Restore();
    void SetTransform(const Affine2& localToScreen);
    void Concat(const Affine2& m);
    void Translate(Vec2 offset) { Concat(Affine2::Compose(offset, 0, false, {1, 1})); }
    void Rotate(float degrees) { Concat(Affine2::Compose({}, degrees, false, {1, 1})); }
    void Scale(Vec2 factors) { Concat(Affine2::Compose({}, 0, false, factors)); }
    const Affine2& transform() const { return stack_.back(); }
    // Target pixels per local unit under the current transform.
    float PixelScale() const;

    // Later drawing stays inside this rectangle of screen pixels (origin bottom-left); nullopt: the
    // whole screen.
    void SetClip(std::optional<Rect> screenRect);

    // Any simple polygon, concave allowed.
    void FillPolygon(std::span<const Vec2> points, Color color);
    // A line of `width` local units along the path; style null means solid.
    void StrokePath(std::span<const Vec2> points, bool closed, float width, Color color,
                    const LineStyle* style = nullptr);
    void DrawPolyline(std::span<const Vec2> points, float width, Color color,
                      const LineStyle* style = nullptr) {
        StrokePath(points, false, width, color, style);
    }
    void DrawLine(Vec2 a, Vec2 b, float width, Color color);

    void FillBox(Vec2 center, Vec2 size, Color color);
    void StrokeBox(Vec2 center, Vec2 size, float width, Color color);
    void FillRoundedBox(Vec2 center, Vec2 size, float radius, Color color);
    void StrokeRoundedBox(Vec2 center, Vec2 size, float radius, float width, Color color);
    void FillCircle(Vec2 center, float radius, Color color);
    void StrokeCircle(Vec2 center, float radius, float width, Color color);
    void FillCapsule(Vec2 center, Vec2 size, Color color);
    void StrokeCapsule(Vec2 center, Vec2 size, float width, Color color);

    // A texture in a local rectangle whose top edge (larger y) shows the texture's top row. uv picks a
    // part of the texture, (0,0) being its top-left corner.
    void DrawImage(TextureId texture, Rect rect, Color tint = Color::White(), Rect uv = {0, 0, 1, 1});
    // The same for a shared image, uploaded to the backend on first use.
    void DrawImage(const std::shared_ptr<const Image>& image, Rect rect, Color tint = Color::White(),
                   Rect uv = {0, 0, 1, 1});
    // A shared image over a fan of triangles around points[0] (a radial fill); uvs give the texture
    // point of each point, as in DrawImage.
    void DrawImageFan(const std::shared_ptr<const Image>& image, std::span<const Vec2> points,
                      std::span<const Vec2> uvs, Color tint = Color::White());

    void DrawText(std::string_view text, Vec2 anchor, const TextStyle& style);
    // Size of the text's block in local units.
    Vec2 MeasureText(std::string_view text, const TextStyle& style);

    // Triangles sent to the backend since the last BeginFrame.
    size_t trianglesDrawn() const { return trianglesDrawn_; }

  private:
    void FitScreen(Vec2 screenSize);
    // Local points to target pixels, into the kept buffer target_ (which `points` must not be).
    std::span<const Vec2> ToTarget(std::span<const Vec2> points);
    Tessellator& tessellator() {
        tessellator_.SetFringe(backend_.FringeWidth());
        return tessellator_;
    }
    void UseTexture(TextureId texture);

    RenderBackend& backend_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<ImageTextureCache> images_;
    std::vector<Affine2> stack_;
    Affine2 screenToTarget_;
    Vec2 screenSize_;
    TriangleMesh batch_;
    // Kept working room: a frame's shapes allocate only while these grow.
    Tessellator tessellator_;
    std::vector<Vec2> path_, target_;
    std::vector<std::vector<Vec2>> dashes_;
    TextureId batchTexture_ = 0;
    size_t trianglesDrawn_ = 0;
};

}  // namespace engine
