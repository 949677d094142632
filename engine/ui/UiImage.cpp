#include "engine/ui/UiImage.h"

#include "engine/core/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiImage::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void UiImage::Draw(UiDrawList& list, const UiDrawCommand& base, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color color = DrawColor(alpha);
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    float amount = type_ == ImageType::Filled ? Mathf::Clamp01(fillAmount_) : 1.f;
    if (amount <= 0) return;
    UiDrawCommand command = base;
    if (amount >= 1) {
        if (sprite_.empty())
            command.shape = UiBox{r, color, cornerRadius_};
        else
            command.shape = UiSprite{sprite_, r, {0, 0, 1, 1}, color, {}};
        list.Add(std::move(command));
        return;
    }
    if (fillMethod_ == FillMethod::Radial360) {
        std::vector<Vec2> pie = ImageGeometry::RadialFill(r, amount, fillOrigin_, fillClockwise_);
        if (sprite_.empty())
            command.shape = UiPolygon{std::move(pie), color};
        else
            command.shape = UiSprite{sprite_, r, {0, 0, 1, 1}, color, std::move(pie)};
        list.Add(std::move(command));
        return;
    }
    DrawLinearFill(list, std::move(command), r, color, amount);
}

void UiImage::DrawLinearFill(UiDrawList& list, UiDrawCommand command, Rect r, Color color,
                             float amount) const {
    bool vertical = fillMethod_ == FillMethod::Vertical;
    Rect part = ImageGeometry::LinearFill(r, vertical, fillOrigin_, amount);
    if (!sprite_.empty()) {
        // Texture rows run top to bottom.
        Rect uv{(part.x - r.x) / r.width, (r.yMax() - part.yMax()) / r.height, part.width / r.width,
                part.height / r.height};
        command.shape = UiSprite{sprite_, part, uv, color, {}};
    } else if (cornerRadius_ > 0) {
        std::vector<Vec2> outline = ImageGeometry::RoundedRect(r, cornerRadius_);
        int axis = vertical ? 1 : 0;
        bool fromLow = fillOrigin_ != 1;
        float cut = vertical ? (fromLow ? part.yMax() : part.yMin()) : (fromLow ? part.xMax() : part.xMin());
        command.shape = UiPolygon{ImageGeometry::ClipConvex(outline, axis, cut, fromLow), color};
    } else {
        command.shape = UiBox{part, color, 0};
    }
    list.Add(std::move(command));
}

ENGINE_REGISTER_COMPONENT(UiImage)

}  // namespace engine
