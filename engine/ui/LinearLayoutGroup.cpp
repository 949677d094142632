/*
 * Places the active children of a group one after another inside its padded rectangle, with one
 * routine for rows and columns. It gathers the children, measures them, shares out or aligns the
 * spare room, then writes each placement. The child and size lists are members refilled on each
 * pass, so only their capacity carries over.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LinearLayoutGroup::Arrange(const Rect& rect) {
    // Kept from frame to frame: a layout pass allocates only while a group grows.
    std::vector<RectTransform*>& children = children_;
    children.clear();
    for (Transform* child : transform()->children()) {
        SceneObject* o = child->gameObject();
        if (!o->activeSelf()) continue;
        if (auto* rt = RectTransform::Of(*o)) children.push_back(rt);
    }
    if (children.empty()) return;
    if (reverse_) std::reverse(children.begin(), children.end());

    // Work in "main" (along the row) and "cross" coordinates, both measured from the top-left corner.
    const bool controlMain = vertical_ ? controlChildHeight_ : controlChildWidth_;
    const bool controlCross = vertical_ ? controlChildWidth_ : controlChildHeight_;
    const bool expandMain = vertical_ ? forceExpandHeight_ : forceExpandWidth_;
    const float roomMain = vertical_ ? rect.height - padding_.top - padding_.bottom
                                     : rect.width - padding_.left - padding_.right;
    const float roomCross = vertical_ ? rect.width - padding_.left - padding_.right
                                      : rect.height - padding_.top - padding_.bottom;
    const Vec2 align = AnchorFraction(childAlignment_);
    // Alignment fractions count from the bottom, while the layout runs down from the top, so y is
    // flipped.
    const float alignMain = vertical_ ? 1 - align.y : align.x;
    const float alignCross = vertical_ ? align.x : 1 - align.y;

    const size_t n = children.size();
    std::vector<Vec2>& sizes = sizes_;  // (main, cross)
    sizes.resize(n);
    float total = spacing_ * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Vec2 s = children[i]->RectIn(rect).Size();
        sizes[i] = vertical_ ? Vec2{s.y, s.x} : s;
        // A controlled child's own size counts as nothing; its length is the share alone.
        if (controlMain) sizes[i].x = 0;
        total += sizes[i].x;
    }
    // With room 320, two children of 100 and spacing 20, the total is 220 and each slot gains 50.
    float share = expandMain && roomMain > total ? (roomMain - total) / static_cast<float>(n) : 0;
    // Shares use up the spare room, so the row starts at 0. Otherwise it is aligned as a block,
    // and a row that is too long gives a negative start unless alignMain is 0.
    float cursor = share > 0 ? 0 : (roomMain - total) * alignMain;

    for (size_t i = 0; i < n; ++i) {
        float slot = sizes[i].x + share;
        float main = controlMain ? slot : sizes[i].x;
        float mainOffset = cursor + (slot - main) * alignMain;
        float cross = controlCross ? roomCross : sizes[i].y;
        float crossOffset = (roomCross - cross) * alignCross;
        cursor += slot + spacing_;

        Vec2 size = vertical_ ? Vec2{cross, main} : Vec2{main, cross};
        float left = padding_.left + (vertical_ ? crossOffset : mainOffset);
        float top = padding_.top + (vertical_ ? mainOffset : crossOffset);
        RectTransform* rt = children[i];
        Vec2 pivot = rt->pivot();
        // Both anchors sit at the parent's top-left corner, and the position is that of the pivot,
        // with y negative downwards. For left 10, top 20, size 100 by 40 and a central pivot it is
        // (60, -40).
        rt->SetPlacement({0, 1}, {0, 1}, {left + pivot.x * size.x, -top - (1 - pivot.y) * size.y}, size,
                         rect);
    }
}

}  // namespace engine
