#include "engine/ui/UiRenderer.h"

#include <type_traits>

#include "engine/render/Canvas2D.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Affine2D ToAffine(const Affine2& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

void DrawText(Canvas2D& canvas, const UiTextRun& t) {
    TextStyle style;
    style.font = t.font;
    style.size = t.size;
    style.color = t.color;
    style.wrapWidth = t.wrap ? t.rect.width : 0;
    style.lineSpacing = t.lineSpacing;
    style.outlineWidth = t.outlineWidth;
    style.outlineColor = t.outlineColor;
    Vec2 fraction = AnchorFraction(t.alignment);
    style.align =
        fraction.x == 0 ? TextAlign::Left : (fraction.x == 1 ? TextAlign::Right : TextAlign::Center);
    style.vertical = fraction.y == 0 ? TextVerticalAlign::Bottom
                                     : (fraction.y == 1 ? TextVerticalAlign::Top : TextVerticalAlign::Middle);
    Vec2 anchor{t.rect.x + t.rect.width * fraction.x, t.rect.y + t.rect.height * fraction.y};
    canvas.DrawText(t.text, anchor, style);
}

// A textured fan (a radial fill of a sprite): sent straight to the backend, in target pixels.
void DrawSpriteFan(Canvas2D& canvas, TextureId texture, const UiSprite& s) {
    canvas.Flush();
    const Affine2D& m = canvas.transform();
    float height = static_cast<float>(canvas.height());
    TriangleMesh mesh;
    for (Vec2 p : s.fan) {
        Vec2 screen = m.Apply(p);
        Vec2 uv{s.uv.x + (p.x - s.rect.x) / s.rect.width * s.uv.width,
                s.uv.y + (s.rect.yMax() - p.y) / s.rect.height * s.uv.height};
        mesh.AddVertex({screen.x, height - screen.y}, s.color, uv);
    }
    for (uint32_t i = 1; i + 1 < mesh.vertices.size(); ++i) mesh.AddTriangle(0, i, i + 1);
    canvas.backend().DrawTriangles(mesh.vertices, mesh.indices, texture);
}

}  // namespace

void UiRenderer::Draw(Canvas2D& canvas, const UiDrawList& list, const SpriteLookup& sprites) {
    canvas.Save();
    std::optional<Rect> clip;
    for (const UiDrawCommand& command : list.commands()) {
        if (command.clip != clip) {
            clip = command.clip;
            canvas.SetClip(clip);
        }
        canvas.SetTransform(ToAffine(command.toScreen));
        std::visit(
            [&](const auto& shape) {
                using T = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<T, UiBox>) {
                    if (shape.cornerRadius > 0)
                        canvas.FillRoundedBox(shape.rect.Center(), shape.rect.Size(), shape.cornerRadius,
                                              shape.color);
                    else
                        canvas.FillBox(shape.rect.Center(), shape.rect.Size(), shape.color);
                } else if constexpr (std::is_same_v<T, UiPolygon>) {
                    canvas.FillPolygon(shape.points, shape.color);
                } else if constexpr (std::is_same_v<T, UiSprite>) {
                    TextureId texture = sprites ? sprites(shape.sprite) : 0;
                    if (texture == 0) return;
                    if (shape.fan.empty())
                        canvas.DrawImage(texture, shape.rect, shape.color, shape.uv);
                    else
                        DrawSpriteFan(canvas, texture, shape);
                } else {
                    DrawText(canvas, shape);
                }
            },
            command.shape);
    }
    if (clip) canvas.SetClip(std::nullopt);
    canvas.Restore();
}

void UiRenderer::DrawScene(Canvas2D& canvas, Scene& scene, const SpriteLookup& sprites) {
    UiSystem* ui = scene.FindSystem<UiSystem>();
    if (!ui) return;
    UiDrawList list;
    ui->BuildDrawList(list);
    Draw(canvas, list, sprites);
}

}  // namespace engine
