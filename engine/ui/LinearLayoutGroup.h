#pragma once
// Lays its active children out in a row (HorizontalLayoutGroup, left to right) or a column
// (VerticalLayoutGroup, top to bottom) inside its rectangle less the padding, `spacing` apart (negative
// spacing overlaps them). Along the row a child keeps its own size unless controlChild…; with
// childForceExpand… the spare room is shared out (grown children when controlled, wider slots otherwise).
// Across the row a controlled child fills the room, others keep their size. childAlignment places the
// children in the room that is left. The group sets its children's anchors to their top-left corner.
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    template <class F>
    static void Describe(F& f) {
        f.Field("left", &Padding::left);
        f.Field("right", &Padding::right);
        f.Field("top", &Padding::top);
        f.Field("bottom", &Padding::bottom);
    }
};

class LinearLayoutGroup : public Component {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }
    bool controlChildWidth() const { return controlChildWidth_; }
    void SetControlChildWidth(bool on) { controlChildWidth_ = on; }
    bool controlChildHeight() const { return controlChildHeight_; }
    void SetControlChildHeight(bool on) { controlChildHeight_ = on; }
    bool childForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool on) { forceExpandWidth_ = on; }
    bool childForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool on) { forceExpandHeight_ = on; }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { reverse_ = on; }

    // Places the children in `rect` (this element's rectangle, in its own units); run by the layout pass.
    void Arrange(const Rect& rect);

    template <class F>
    static void Describe(F& f) {
        f.Field("spacing", &LinearLayoutGroup::spacing_);
        f.Field("padding", &LinearLayoutGroup::padding_);
        f.Field("childAlignment", &LinearLayoutGroup::childAlignment_);
        f.Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth_);
        f.Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight_);
        f.Field("childForceExpandWidth", &LinearLayoutGroup::forceExpandWidth_);
        f.Field("childForceExpandHeight", &LinearLayoutGroup::forceExpandHeight_);
        f.Field("reverseArrangement", &LinearLayoutGroup::reverse_);
    }

  protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    std::vector<RectTransform*> children_;  // Arrange's working room
    std::vector<Vec2> sizes_;
    bool vertical_;
    float spacing_ = 0;
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool reverse_ = false;
};

}  // namespace engine
