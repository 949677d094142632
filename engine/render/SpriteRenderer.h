#pragma once
// Draws a sprite at its object: a vector shape with fill and outline, or an image; tinted by color,
// mirrored by flipX / flipY. size, when set, replaces the sprite's own size (outline widths keep theirs).
#include "engine/render/Renderer.h"
#include "engine/render/SpriteField.h"

namespace engine {

class SpriteRenderer final : public Renderer {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    Vec2 size;  // zero: the sprite's size

    // The size drawn, in local units.
    Vec2 drawnSize() const;
    void Render(Canvas2D& canvas) override;
    // Draws a sprite of the given size centred on the canvas's origin, tinted.
    static void DrawSprite(Canvas2D& canvas, const Sprite& sprite, Vec2 size, Color tint);

    template <class F>
    static void Describe(F& f) {
        Renderer::Describe(f);
        f.Field("sprite", &SpriteRenderer::sprite);
        f.Field("color", &SpriteRenderer::color);
        f.Field("flipX", &SpriteRenderer::flipX);
        f.Field("flipY", &SpriteRenderer::flipY);
        f.Field("size", &SpriteRenderer::size);
    }

  private:
    static void RenderShape(Canvas2D& canvas, const Sprite& sprite, Vec2 drawSize, Color tint);
};

}  // namespace engine
