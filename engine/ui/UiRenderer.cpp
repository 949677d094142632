/*
 * Replays a draw list onto a canvas in list order, so later commands cover earlier ones. Draw
 * applies each command's clip and transform and picks the canvas call by the shape's type; texts
 * and sprites pass through helpers that work out alignment and texture coordinates. DrawScene
 * rebuilds the scene's kept list and then replays it.
 */
#include "engine/ui/UiRenderer.h"

#include <type_traits>

#include "engine/render/Canvas2D.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

void DrawText(Canvas2D& canvas, const UiTextRun& t) {
    // Kept from run to run, so its font name keeps its room.
    thread_local TextStyle style;
    style.font = t.font;
    style.size = t.size;
    style.color = t.color;
    style.wrapWidth = t.wrap ? t.rect.width : 0;
    style.lineSpacing = t.lineSpacing;
    style.outlineWidth = t.outlineWidth;
    style.outlineColor = t.outlineColor;
    // The fractions are exactly 0, 0.5 or 1, so they can be compared with ==. UpperRight gives (1,
    // 1): a 100 by 40 rectangle at (10, 20) anchors its text at (110, 60), aligned right and top.
    Vec2 fraction = AnchorFraction(t.alignment);
    style.align =
        fraction.x == 0 ? TextAlign::Left : (fraction.x == 1 ? TextAlign::Right : TextAlign::Center);
    style.vertical = fraction.y == 0 ? TextVerticalAlign::Bottom
                                     : (fraction.y == 1 ? TextVerticalAlign::Top : TextVerticalAlign::Middle);
    Vec2 anchor{t.rect.x + t.rect.width * fraction.x, t.rect.y + t.rect.height * fraction.y};
    canvas.DrawText(t.text, anchor, style);
}

void DrawSprite(Canvas2D& canvas, const UiSprite& s) {
    if (s.fan.empty()) {
        canvas.DrawImage(s.image, s.rect, s.color, s.uv);
        return;
    }
    thread_local std::vector<Vec2> uvs;  // kept from call to call
    uvs.clear();
    // One texture coordinate per fan point, with y flipped: in a 100 by 50 rectangle at the origin
    // showing the full uv, point (25, 50) maps to (0.25, 0). The rectangle's sides must not be
    // zero.
    for (Vec2 p : s.fan)
        uvs.push_back({s.uv.x + (p.x - s.rect.x) / s.rect.width * s.uv.width,
                       s.uv.y + (s.rect.yMax() - p.y) / s.rect.height * s.uv.height});
    canvas.DrawImageFan(s.image, s.fan, uvs, s.color);
}

}  // namespace

void UiRenderer::Draw(Canvas2D& canvas, const UiDrawList& list) {
    canvas.Save();
    std::optional<Rect> clip;
    for (const UiDrawCommand& command : list.commands()) {
        // The clip is set only when it differs from the previous command's, so a run of elements
        // under one mask sets it once.
        if (command.clip != clip) {
            clip = command.clip;
            canvas.SetClip(clip);
        }
        canvas.SetTransform(command.toScreen);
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
                    if (shape.closed) canvas.FillPolygon(shape.points, shape.color);
                    if (shape.outlineWidth > 0)
                        canvas.StrokePath(shape.points, shape.closed, shape.outlineWidth, shape.outlineColor);
                } else if constexpr (std::is_same_v<T, UiSprite>) {
                    DrawSprite(canvas, shape);
                } else {
                    DrawText(canvas, shape);
                }
            },
            command.shape);
    }
    if (clip) canvas.SetClip(std::nullopt);
    canvas.Restore();
}

void UiRenderer::DrawScene(Canvas2D& canvas, Scene& scene) {
    UiSystem* ui = scene.FindSystem<UiSystem>();
    if (!ui) return;
    // BuildDrawList appends, so the previous frame's commands have to go first or they would be
    // drawn again.
    ui->drawList().Clear();
    ui->BuildDrawList(ui->drawList());
    Draw(canvas, ui->drawList());
}

}  // namespace engine
