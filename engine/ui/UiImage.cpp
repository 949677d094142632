/*
 * Turns an image component into at most one draw command per call: a box, a polygon or a textured
 * sprite. Draw settles colour, visibility and scale, emits a complete image itself and hands a
 * partial one to DrawFill, which cuts it down to the filled share. The list hands back shapes that
 * may hold an earlier frame's values, so each path sets every field.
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

namespace {

// A reused sprite may still hold the fan of an earlier fill, so it is emptied here; a caller that
// wants a fan must build it after this call.
void SetPicture(UiSprite& s, const std::shared_ptr<const Image>& image, Rect rect, Rect uv, Color color) {
    s.image = image;
    s.rect = rect;
    s.uv = uv;
    s.color = color;
    s.fan.clear();
}

void SetPolygon(UiPolygon& p, Color color, float outlineWidth = 0, Color outlineColor = {}) {
    p.color = color;
    p.outlineWidth = outlineWidth;
    p.outlineColor = outlineColor;
    p.closed = true;
}

}  // namespace

void UiImage::Draw(UiDrawList& list, const UiDrawCommand& base, const Rect& r, float alpha) const {
    Color color = DrawColor(alpha);
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    // Describe binds fillAmount_ directly, so a value can arrive without SetFillAmount's clamp.
    float amount = imageType_ == ImageType::Filled ? Mathf::Clamp01(fillAmount_) : 1.f;
    if (amount <= 0) return;
    // Screen pixels per element unit, as one figure for both axes: scales of 2 and 8 give 4, and
    // rotation or mirroring changes nothing.
    float pixelScale = std::sqrt(std::fabs(base.toScreen.Determinant()));
    const Sprite* sprite = sprite_.get();
    if (amount < 1) {
        DrawFill(list, base, r, color, amount, pixelScale);
    } else if (!sprite) {
        list.Add<UiBox>(base) = UiBox{r, color, cornerRadius_};
    } else if (sprite->shape == SpriteShape::Image) {
        SetPicture(list.Add<UiSprite>(base), sprite->pixels, r, {0, 0, 1, 1}, color);
    } else {
        // The outline is drawn inside the shape's edge, the fill stops under its middle.
        Color line = sprite->outline * color;
        // At most half the shorter side: in a 10 by 6 rectangle an outline of 8 becomes 3.
        float width = std::min(sprite->outlineWidth, std::min(r.width, r.height) * 0.5f);
        bool outlined = width > 0 && line.a > 0;
        UiPolygon& polygon = list.Add<UiPolygon>(base);
        ImageGeometry::OutlineInto(sprite, r, 0, outlined ? width * 0.5f : 0.f, pixelScale, polygon.points);
        SetPolygon(polygon, sprite->fill * color, outlined ? width : 0.f, line);
    }
}

void UiImage::DrawFill(UiDrawList& list, const UiDrawCommand& base, Rect r, Color color, float amount,
                       float pixelScale) const {
    const Sprite* sprite = sprite_.get();
    bool picture = sprite && sprite->shape == SpriteShape::Image;
    Color fill = sprite && !picture ? sprite->fill * color : color;
    // The whole outline, kept from frame to frame.
    std::vector<Vec2>& outline = fillOutline_;
    ImageGeometry::OutlineInto(picture ? nullptr : sprite, r, sprite ? 0 : cornerRadius_, 0, pixelScale,
                               outline);
    if (fillMethod_ == FillMethod::Radial360) {
        if (picture) {
            UiSprite& s = list.Add<UiSprite>(base);
            SetPicture(s, sprite->pixels, r, {0, 0, 1, 1}, color);
            ImageGeometry::RadialFillInto(outline, r, amount, fillOrigin_, fillClockwise_, s.fan);
        } else {
            UiPolygon& p = list.Add<UiPolygon>(base);
            ImageGeometry::RadialFillInto(outline, r, amount, fillOrigin_, fillClockwise_, p.points);
            SetPolygon(p, fill);
        }
        return;
    }
    bool vertical = fillMethod_ == FillMethod::Vertical;
    Rect part = ImageGeometry::LinearFill(r, vertical, fillOrigin_, amount);
    // Filling 0.25 from the bottom of a rectangle 100 high gives uv y (100 - 25) / 100 = 0.75 and
    // height 0.25: the picture is uncovered, not squeezed into the part.
    if (picture) {
        // Texture rows run top to bottom.
        Rect uv{(part.x - r.x) / r.width, (r.yMax() - part.yMax()) / r.height, part.width / r.width,
                part.height / r.height};
        SetPicture(list.Add<UiSprite>(base), sprite->pixels, part, uv, color);
    } else if (!sprite && cornerRadius_ <= 0) {
        list.Add<UiBox>(base) = UiBox{part, color, 0};
    } else {
        bool fromLow = fillOrigin_ != 1;
        // The coordinate where the fill ends: 40 percent of a width of 100 cuts at r.x + 40 from
        // the left, at r.x + 60 from the right.
        float cut = vertical ? (fromLow ? part.yMax() : part.yMin()) : (fromLow ? part.xMax() : part.xMin());
        UiPolygon& p = list.Add<UiPolygon>(base);
        ImageGeometry::ClipInto(outline, vertical ? 1 : 0, cut, fromLow, p.points);
        SetPolygon(p, fill);
    }
}

ENGINE_REGISTER_COMPONENT(UiImage)

}  // namespace engine
