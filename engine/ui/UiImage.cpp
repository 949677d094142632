/*
 * Turns an image element into a single draw command. Draw handles whole images, choosing a box, a
 * picture or a polygon by the sprite, and hands partly filled ones to DrawFill, which cuts the
 * same shapes down to a pie or a strip.
 */
#include "engine/ui/UiImage.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiImage::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void UiImage::Draw(UiDrawList& list, const UiDrawCommand& base, const Rect& r, float alpha) const {
    Color color = DrawColor(alpha);
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    // Clamped again because Describe binds the field without going through SetFillAmount.
    float amount = imageType_ == ImageType::Filled ? Mathf::Clamp01(fillAmount_) : 1.f;
    if (amount <= 0) return;
    // Square root of the area scale, a mean of both axes: scaling by 2 and 8 gives 4.
    float pixelScale = std::sqrt(std::fabs(base.toScreen.Determinant()));
    UiDrawCommand command = base;
    const Sprite* sprite = sprite_.get();
    if (amount < 1) {
        DrawFill(command, r, color, amount, pixelScale);
    } else if (!sprite) {
        command.shape = UiBox{r, color, cornerRadius_};
    } else if (sprite->shape == SpriteShape::Image) {
        command.shape = UiSprite{sprite->pixels, r, {0, 0, 1, 1}, color, {}};
    } else {
        // The outline is drawn inside the shape's edge, the fill stops under its middle.
        Color line = sprite->outline * color;
        // Limited to half the shorter side: a 10 by 40 rectangle turns width 8 into 5, and the
        // fill is then inset by 2.5.
        float width = std::min(sprite->outlineWidth, std::min(r.width, r.height) * 0.5f);
        bool outlined = width > 0 && line.a > 0;
        command.shape =
            UiPolygon{ImageGeometry::Outline(sprite, r, 0, outlined ? width * 0.5f : 0.f, pixelScale),
                      sprite->fill * color, outlined ? width : 0.f, line};
    }
    list.Add(std::move(command));
}

// Partial vector shapes are drawn without their outline: the polygons here get width 0.
void UiImage::DrawFill(UiDrawCommand& command, Rect r, Color color, float amount, float pixelScale) const {
    const Sprite* sprite = sprite_.get();
    bool picture = sprite && sprite->shape == SpriteShape::Image;
    Color fill = sprite && !picture ? sprite->fill * color : color;
    // A picture is cut from the bare rectangle, and cornerRadius_ counts only when there is no
    // sprite.
    std::vector<Vec2> outline =
        ImageGeometry::Outline(picture ? nullptr : sprite, r, sprite ? 0 : cornerRadius_, 0, pixelScale);
    if (fillMethod_ == FillMethod::Radial360) {
        std::vector<Vec2> pie = ImageGeometry::RadialFill(outline, r, amount, fillOrigin_, fillClockwise_);
        if (picture)
            command.shape = UiSprite{sprite->pixels, r, {0, 0, 1, 1}, color, std::move(pie)};
        else
            command.shape = UiPolygon{std::move(pie), fill, 0, {}};
        return;
    }
    bool vertical = fillMethod_ == FillMethod::Vertical;
    Rect part = ImageGeometry::LinearFill(r, vertical, fillOrigin_, amount);
    if (picture) {
        // Texture rows run top to bottom.
        Rect uv{(part.x - r.x) / r.width, (r.yMax() - part.yMax()) / r.height, part.width / r.width,
                part.height / r.height};
        command.shape = UiSprite{sprite->pixels, part, uv, color, {}};
    } else if (!sprite && cornerRadius_ <= 0) {
        command.shape = UiBox{part, color, 0};
    } else {
        bool fromLow = fillOrigin_ != 1;
        // The cut is the strip's inner edge: a 0.3 fill of width 100 from x = 0 cuts at 30 from
        // the left, or at 70 from the right.
        float cut = vertical ? (fromLow ? part.yMax() : part.yMin()) : (fromLow ? part.xMax() : part.xMin());
        command.shape = UiPolygon{ImageGeometry::Clip(outline, vertical ? 1 : 0, cut, fromLow), fill, 0, {}};
    }
}

ENGINE_REGISTER_COMPONENT(UiImage)

}  // namespace engine
