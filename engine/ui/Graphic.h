#pragma once
// Base of the visible elements (images, texts): a colour, whether the pointer's ray cast can hit it, and
// a tint that buttons and other widgets multiply in to show their state (not saved, and kept apart from
// the colour so a colour tween and a pressed look do not fight).
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;
class UiDrawList;
struct UiDrawCommand;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* rectTransform() const;
    // Whether a screen point lies on this element, whose rectangle is `rect` (by default: in the rect).
    virtual bool Raycast(Vec2 screen, const Rect& rect) const;
    // Appends this element's commands for its rectangle `rect`; `alpha` is the product of the canvas
    // groups above it.
    virtual void Draw(UiDrawList& list, const UiDrawCommand& base, const Rect& rect, float alpha) const = 0;

    template <class F>
    static void Describe(F& f) {
        f.Field("color", &Graphic::color_);
        f.Field("raycastTarget", &Graphic::raycastTarget_);
    }

  protected:
    // Colour, tint and group alpha together.
    Color DrawColor(float alpha) const;

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
