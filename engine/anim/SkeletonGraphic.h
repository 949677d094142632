#pragma once
// Shows the SkeletonAnimation of its object in the user interface instead of the world: the skeleton's
// origin sits on the element's pivot, `unitsPerSkeletonUnit` canvas units to one skeleton unit, drawn in
// hierarchy order with the rest of the interface and faded by the canvas groups above it. The skeleton
// animates as usual; while this component is enabled the world cameras leave it out.
#include <vector>

#include "engine/anim/SkeletonDrawItem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonAnimation;

class SkeletonGraphic : public Graphic {
  public:
    float unitsPerSkeletonUnit = 100;

    // A logo or a character is decoration: the pointer goes through it unless the data says otherwise.
    SkeletonGraphic() { SetRaycastTarget(false); }

    void Draw(UiDrawList& list, const UiDrawCommand& base, const Rect& rect, float alpha) const override;

    template <class F>
    static void Describe(F& f) {
        Graphic::Describe(f);
        f.Field("unitsPerSkeletonUnit", &SkeletonGraphic::unitsPerSkeletonUnit);
    }

  private:
    mutable Ref<SkeletonAnimation> skeleton_;
    mutable std::vector<SkeletonDrawItem> items_;  // a frame's items, kept from frame to frame
};

}  // namespace engine
