/*
 * Turns drawing calls in local units into triangles in target pixels, gathered in one batch until
 * the texture, the clip or the batch size forces a draw. Points pass through the top of the
 * transform stack, then the screen-to-target mapping; fills and strokes are tessellated after
 * that, while images add their corners directly. UseTexture must run before a shape adds vertices,
 * since it may flush the batch. Drawing belongs between BeginFrame, which resets the stack and
 * refits the screen, and EndFrame, which flushes the rest.
 */
#include "engine/render/Canvas2D.h"

#include <cassert>
#include <cmath>

#include "engine/platform/Letterbox.h"
#include "engine/render/ImageTextureCache.h"
#include "engine/render/ShapePath.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

// Keeps a batch well inside any backend's index range.
constexpr size_t kMaxBatchVertices = 1 << 16;

}  // namespace

Canvas2D::Canvas2D(RenderBackend& backend)
    : backend_(backend),
      text_(std::make_unique<TextRenderer>(backend)),
      images_(std::make_unique<ImageTextureCache>(backend)),
      stack_{Affine2{}} {
    FitScreen({});
}

// If either side is zero or negative, the backend's own size is used. The mapping flips y: with
// scale 2, offsetY 0 and a screen height of 600, screen y 0 lands on target row 1200 and y 600 on
// row 0.
void Canvas2D::FitScreen(Vec2 screenSize) {
    float w = static_cast<float>(backend_.width()), h = static_cast<float>(backend_.height());
    screenSize_ = screenSize.x > 0 && screenSize.y > 0 ? screenSize : Vec2{w, h};
    Letterbox box = Letterbox::Fit(backend_.width(), backend_.height(), static_cast<int>(screenSize_.x),
                                   static_cast<int>(screenSize_.y));
    // Screen y grows upwards, target rows downwards.
    screenToTarget_ = {box.scale, 0, 0, -box.scale, box.offsetX, box.offsetY + screenSize_.y * box.scale};
}

// The y flip makes the determinant negative, hence the fabs. Unequal factors are averaged: with a
// fit scale of 1, a transform scaling by (1, 4) gives 2.
float Canvas2D::PixelScale() const {
    return std::sqrt(std::fabs((screenToTarget_ * transform()).Determinant()));
}

Canvas2D::~Canvas2D() = default;

void Canvas2D::BeginFrame(Color clear, Vec2 screenSize) {
    batch_.Clear();
    batchTexture_ = 0;
    trianglesDrawn_ = 0;
    stack_.assign(1, Affine2{});
    FitScreen(screenSize);
    // ty is the target row of the screen's bottom edge, so bars show as a left offset or a gap
    // below; half a pixel absorbs rounding.
    bool letterboxed = screenToTarget_.tx > 0.5f || screenToTarget_.ty < backend_.height() - 0.5f;
    if (!letterboxed) {
        backend_.BeginFrame(clear);
        return;
    }
    // A screen of another shape than the target: black bars around it, as in the window.
    backend_.BeginFrame(Color::Black());
    // Needs the identity transform and new fit set above. SetClip then flushes the box and keeps
    // later drawing off the bars. A clear colour of zero alpha draws no box, so the screen stays
    // black.
    FillBox(screenSize_ * 0.5f, screenSize_, clear);
    SetClip(std::nullopt);
}

void Canvas2D::EndFrame() {
    // Pending triangles refer to their texture by id, so they go out before the caches do their
    // end-of-frame work.
    Flush();
    backend_.EndFrame();
    text_->EndFrame();
    images_->Trim();
}

void Canvas2D::Flush() {
    if (batch_.Empty()) return;
    backend_.DrawTriangles(batch_.vertices, batch_.indices, batchTexture_);
    trianglesDrawn_ += batch_.TriangleCount();
    batch_.Clear();
}

void Canvas2D::UseTexture(TextureId texture) {
    // The size is checked before a shape is added, so a batch can pass the limit by that shape's
    // vertices. Flushing must precede the change of batchTexture_, or pending triangles would get
    // the new texture.
    if (texture != batchTexture_ || batch_.vertices.size() > kMaxBatchVertices) {
        Flush();
        batchTexture_ = texture;
    }
}

void Canvas2D::Save() {
    stack_.push_back(stack_.back());
}

void Canvas2D::Restore() {
    assert(stack_.size() > 1 && "Restore without a matching Save");
    // The bottom matrix stays even with asserts off, because transform() needs one entry to read.
    if (stack_.size() > 1) stack_.pop_back();
}

void Canvas2D::SetTransform(const Affine2& localToScreen) {
    stack_.back() = localToScreen;
}

void Canvas2D::Concat(const Affine2& m) {
    // The order matters: after a move by 10 along x, concatenating a doubling sends x = 1 to 12,
    // not 22.
    stack_.back() = stack_.back() * m;
}

void Canvas2D::SetClip(std::optional<Rect> screenRect) {
    // Pending triangles belong to the old clip, so they are drawn first.
    Flush();
    Rect r = screenRect.value_or(Rect{0, 0, screenSize_.x, screenSize_.y});
    Vec2 a = screenToTarget_.Apply({r.xMin(), r.yMax()}), b = screenToTarget_.Apply({r.xMax(), r.yMin()});
    // Edges are rounded rather than sizes, so rectangles sharing an edge meet exactly: edges at
    // 10.4 and 20.6 become 10 and 21, a width of 11.
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))),
        x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y))),
        y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    backend_.SetClip(PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

std::span<const Vec2> Canvas2D::ToTarget(std::span<const Vec2> points) {
    Affine2 m = screenToTarget_ * transform();
    target_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) target_[i] = m.Apply(points[i]);
    return target_;
}

void Canvas2D::FillPolygon(std::span<const Vec2> points, Color color) {
    if (color.a <= 0) return;
    UseTexture(0);
    tessellator().FillPolygon(ToTarget(points), color, batch_);
}

void Canvas2D::StrokePath(std::span<const Vec2> points, bool closed, float width, Color color,
                          const LineStyle* style) {
    if (color.a <= 0 || width <= 0) return;
    UseTexture(0);
    std::span<const Vec2> target = ToTarget(points);
    float pixelWidth = width * PixelScale();
    if (!style || style->IsSolid()) {
        tessellator().Stroke(target, closed, pixelWidth, color, batch_);
        return;
    }
    // Dashes are cut in target pixels, after the transform. Only the returned count is read, since
    // dashes_ is kept between strokes.
    size_t pieces = style->DashInto(target, closed, pixelWidth, dashes_);
    for (size_t i = 0; i < pieces; ++i) tessellator().Stroke(dashes_[i], false, pixelWidth, color, batch_);
}

void Canvas2D::DrawLine(Vec2 a, Vec2 b, float width, Color color) {
    const Vec2 points[2] = {a, b};
    StrokePath(points, false, width, color);
}

void Canvas2D::FillBox(Vec2 center, Vec2 size, Color color) {
    if (color.a <= 0) return;
    UseTexture(0);
    ShapePath::BoxInto(center, size, path_);
    tessellator().FillConvex(ToTarget(path_), color, batch_);
}

void Canvas2D::StrokeBox(Vec2 center, Vec2 size, float width, Color color) {
    ShapePath::BoxInto(center, size, path_);
    StrokePath(path_, true, width, color);
}

void Canvas2D::FillRoundedBox(Vec2 center, Vec2 size, float radius, Color color) {
    if (color.a <= 0) return;
    UseTexture(0);
    ShapePath::RoundedBoxInto(center, size, radius, PixelScale(), path_);
    tessellator().FillConvex(ToTarget(path_), color, batch_);
}

void Canvas2D::StrokeRoundedBox(Vec2 center, Vec2 size, float radius, float width, Color color) {
    ShapePath::RoundedBoxInto(center, size, radius, PixelScale(), path_);
    StrokePath(path_, true, width, color);
}

void Canvas2D::FillCircle(Vec2 center, float radius, Color color) {
    if (color.a <= 0) return;
    UseTexture(0);
    ShapePath::CircleInto(center, radius, PixelScale(), path_);
    tessellator().FillConvex(ToTarget(path_), color, batch_);
}

void Canvas2D::StrokeCircle(Vec2 center, float radius, float width, Color color) {
    ShapePath::CircleInto(center, radius, PixelScale(), path_);
    StrokePath(path_, true, width, color);
}

void Canvas2D::FillCapsule(Vec2 center, Vec2 size, Color color) {
    if (color.a <= 0) return;
    UseTexture(0);
    ShapePath::CapsuleInto(center, size, PixelScale(), path_);
    tessellator().FillConvex(ToTarget(path_), color, batch_);
}

void Canvas2D::StrokeCapsule(Vec2 center, Vec2 size, float width, Color color) {
    ShapePath::CapsuleInto(center, size, PixelScale(), path_);
    StrokePath(path_, true, width, color);
}

void Canvas2D::DrawImage(TextureId texture, Rect rect, Color tint, Rect uv) {
    if (tint.a <= 0 || texture == 0) return;
    UseTexture(texture);
    Affine2 m = screenToTarget_ * transform();
    // Corners run top-left, top-right, bottom-right, bottom-left; the larger local y takes the
    // smaller v.
    uint32_t base = batch_.AddVertex(m.Apply({rect.xMin(), rect.yMax()}), tint, {uv.xMin(), uv.yMin()});
    batch_.AddVertex(m.Apply({rect.xMax(), rect.yMax()}), tint, {uv.xMax(), uv.yMin()});
    batch_.AddVertex(m.Apply({rect.xMax(), rect.yMin()}), tint, {uv.xMax(), uv.yMax()});
    batch_.AddVertex(m.Apply({rect.xMin(), rect.yMin()}), tint, {uv.xMin(), uv.yMax()});
    batch_.AddQuad(base, base + 1, base + 2, base + 3);
}

void Canvas2D::DrawImage(const std::shared_ptr<const Image>& image, Rect rect, Color tint, Rect uv) {
    DrawImage(images_->Get(image), rect, tint, uv);
}

void Canvas2D::DrawImageFan(const std::shared_ptr<const Image>& image, std::span<const Vec2> points,
                            std::span<const Vec2> uvs, Color tint) {
    TextureId texture = images_->Get(image);
    if (tint.a <= 0 || texture == 0 || points.size() < 3 || uvs.size() != points.size()) return;
    UseTexture(texture);
    Affine2 m = screenToTarget_ * transform();
    uint32_t base = batch_.AddVertex(m.Apply(points[0]), tint, uvs[0]);
    for (size_t i = 1; i < points.size(); ++i) batch_.AddVertex(m.Apply(points[i]), tint, uvs[i]);
    // Five points give (0,1,2), (0,2,3) and (0,3,4). Nothing joins the last point back to
    // points[1], so a full turn must repeat that point at the end.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) batch_.AddTriangle(base, base + i, base + i + 1);
}

void Canvas2D::DrawText(std::string_view text, Vec2 anchor, const TextStyle& style) {
    text_->Draw(*this, text, anchor, style);
}

Vec2 Canvas2D::MeasureText(std::string_view text, const TextStyle& style) {
    // The result depends on the current transform, through PixelScale().
    return text_->Measure(text, style, PixelScale());
}

}  // namespace engine
