#pragma once
// Keeps a screen's buttons clear of the bottom banner, as shipped games reserve its place: on an element
// that stretches over its parent, the bottom edge is raised by the folded banner's height (in the
// canvas's units, for the screen as it is now). A screen puts its interface under an inset element, or
// carries the inset on its root and lets its backdrop reach back down under the banner (extendBelow).
//
//   {"type": "BannerInset"}                         the screen's root: children anchored to its bottom
//                                                   sit on top of the banner
//   {"type": "BannerInset", "extendBelow": true}    the root's backdrop: fills the whole screen again
//
// The level camera keeps the playfield above the same height (CameraScale::LevelViewport).
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace game {

class BannerInset : public engine::Component {
  public:
    bool extendBelow = false;

    // Height of the folded bottom banner on a screen this wide (or the current one), in screen pixels.
    static float ReservedPixels(float screenWidth);
    static float ReservedPixels();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("extendBelow", &BannerInset::extendBelow);
    }

  private:
    void Apply();

    bool designed_ = false;
    engine::Vec2 designPosition_{}, designSize_{};
    float applied_ = -1;  // the inset last applied, in canvas units
};

}  // namespace game
