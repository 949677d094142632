#pragma once
// A picture in the interface: a sprite (a vector shape or a picture, stretched over the rectangle and
// tinted by the colour) or, without one, a plain colour with optional rounded corners. Filled images show
// only the share fillAmount of themselves: cut from one side (Horizontal: origin 0 left, 1 right; Vertical: 0
// bottom, 1 top) or as a pie (Radial360: origin 0..3 at the bottom, right, top or left, clockwise unless
// fillClockwise is off).
#include "engine/reflect/EnumNames.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class UiImage : public Graphic {
  public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    ImageType imageType() const { return imageType_; }
    void SetImageType(ImageType type) { imageType_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float r) { cornerRadius_ = r; }

    void Draw(UiDrawList& list, const UiDrawCommand& base, const Rect& rect, float alpha) const override;

    template <class F>
    static void Describe(F& f) {
        Graphic::Describe(f);
        f.Field("sprite", &UiImage::sprite_);
        f.Field("imageType", &UiImage::imageType_);
        f.Field("fillMethod", &UiImage::fillMethod_);
        f.Field("fillOrigin", &UiImage::fillOrigin_);
        f.Field("fillAmount", &UiImage::fillAmount_);
        f.Field("fillClockwise", &UiImage::fillClockwise_);
        f.Field("cornerRadius", &UiImage::cornerRadius_);
    }

  private:
    // The part of the image left by a fill of `amount` (< 1), in the element's units.
    void DrawFill(UiDrawList& list, const UiDrawCommand& base, Rect r, Color color, float amount,
                  float pixelScale) const;
    mutable std::vector<Vec2> fillOutline_;  // a fill's working room, kept from frame to frame

    SpritePtr sprite_;
    ImageType imageType_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    float cornerRadius_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ImageType, {engine::ImageType::Simple, "Simple"},
                  {engine::ImageType::Filled, "Filled"})
ENGINE_ENUM_NAMES(engine::FillMethod, {engine::FillMethod::Horizontal, "Horizontal"},
                  {engine::FillMethod::Vertical, "Vertical"}, {engine::FillMethod::Radial360, "Radial360"})
