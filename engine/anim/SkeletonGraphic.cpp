/*
 * Turns the skeleton's visible attachments into user-interface draw commands instead of painting
 * them directly. Draw collects the items scaled to canvas units, tints them, and adds one command
 * for each item that has something to show. Outline widths and paths come from SkeletonDrawer, so
 * shapes match those drawn in the world.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <cmath>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// The attachment in its own units, or nothing for an image whose picture is missing.
bool AttachmentShapeOf(const SkeletonDrawItem& item, float pixelScale, UiDrawCommand& command) {
    const AttachmentData& a = *item.attachment;
    if (a.shape == AttachmentShape::Image) {
        SpritePtr sprite = Sprite::Load(a.image);
        if (!sprite || !sprite->pixels) return false;
        Vec2 size = a.size.x != 0 || a.size.y != 0 ? a.size : sprite->size;
        command.shape =
            UiSprite{sprite->pixels, {-size.x / 2, -size.y / 2, size.x, size.y}, {0, 0, 1, 1}, item.fill, {}};
        return true;
    }
    if (a.shape == AttachmentShape::Polygon && !a.closed) {
        // An open line consists of its outline alone, so without a visible one there is no command
        // to add.
        if (a.outlineWidth <= 0 || item.outline.a <= 0) return false;
        command.shape = UiPolygon{a.points, item.fill, a.outlineWidth, item.outline, false};
        return true;
    }
    float width = SkeletonDrawer::OutlineWidth(a);
    bool outlined = width > 0 && item.outline.a > 0;
    std::vector<Vec2> path = SkeletonDrawer::ClosedPath(a, outlined ? width * 0.5f : 0.f, pixelScale);
    command.shape = UiPolygon{std::move(path), item.fill, outlined ? width : 0.f, item.outline, true};
    return true;
}

}  // namespace

void SkeletonGraphic::Draw(UiDrawList& list, const UiDrawCommand& base, const Rect&, float alpha) const {
    // Looked up on the first draw and kept; while none is found, each draw tries again. The field
    // is mutable because Draw is const.
    if (!skeleton_) skeleton_ = gameObject()->GetComponent<SkeletonAnimation>();
    if (!skeleton_ || !skeleton_->isActiveAndEnabled()) return;
    Color tint = DrawColor(alpha);
    if (tint.a <= 0) return;
    std::vector<SkeletonDrawItem> items;
    const float s = unitsPerSkeletonUnit;
    // A scale without an offset, so the skeleton's origin stays at the origin of `base`. At 100, a
    // point 0.5 skeleton units out lands 50 canvas units out.
    skeleton_->CollectDrawItems(Affine2{s, 0, 0, s, 0, 0}, items);
    for (SkeletonDrawItem& item : items) {
        item.fill = item.fill * tint;
        item.outline = item.outline * tint;
        UiDrawCommand command = base;
        command.toScreen = base.toScreen * item.transform;
        // The determinant is the change in area, so its square root is the change in length: 4
        // gives 2 pixels a unit. A mirrored transform has a negative determinant, whose square
        // root would be NaN without fabs.
        float pixelScale = std::sqrt(std::fabs(command.toScreen.Determinant()));
        if (AttachmentShapeOf(item, pixelScale, command)) list.Add(std::move(command));
    }
}

ENGINE_REGISTER_COMPONENT(SkeletonGraphic)

}  // namespace engine
