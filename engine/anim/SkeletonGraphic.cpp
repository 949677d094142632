/*
 * Translates a skeleton's draw items into user-interface draw commands. Draw finds the
 * SkeletonAnimation on the same object, collects its items scaled to canvas units, tints them and
 * gives each its own screen transform; AddAttachmentShape then adds a sprite or polygon command to
 * the list. Items are added in the order collected, which keeps them back to front.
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

// Adds the attachment in its own units, or nothing for an image whose picture is missing. Built into
// the list's kept commands, whose points keep their room.
void AddAttachmentShape(const SkeletonDrawItem& item, float pixelScale, const UiDrawCommand& base,
                        UiDrawList& list) {
    const AttachmentData& a = *item.attachment;
    if (a.shape == AttachmentShape::Image) {
        SpritePtr sprite = Sprite::Load(a.image);
        if (!sprite || !sprite->pixels) return;
        Vec2 size = a.size.x != 0 || a.size.y != 0 ? a.size : sprite->size;
        UiSprite& s = list.Add<UiSprite>(base);
        s.image = sprite->pixels;
        s.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
        s.uv = {0, 0, 1, 1};
        s.color = item.fill;
        // The command may be a reused one, so points left in its fan have to go.
        s.fan.clear();
        return;
    }
    const bool open = a.shape == AttachmentShape::Polygon && !a.closed;
    // Checked before Add, so an open line with nothing to show leaves no command in the list.
    if (open && (a.outlineWidth <= 0 || item.outline.a <= 0)) return;
    float width = open ? a.outlineWidth : SkeletonDrawer::OutlineWidth(a);
    bool outlined = width > 0 && item.outline.a > 0;
    UiPolygon& p = list.Add<UiPolygon>(base);
    if (open)
        p.points.assign(a.points.begin(), a.points.end());
    else
        SkeletonDrawer::ClosedPathInto(a, outlined ? width * 0.5f : 0.f, pixelScale, p.points);
    p.color = item.fill;
    p.outlineWidth = outlined ? width : 0.f;
    p.outlineColor = item.outline;
    p.closed = !open;
}

}  // namespace

void SkeletonGraphic::Draw(UiDrawList& list, const UiDrawCommand& base, const Rect&, float alpha) const {
    // Looked up on the first draw and kept; while none is found, each draw tries again.
    if (!skeleton_) skeleton_ = gameObject()->GetComponent<SkeletonAnimation>();
    if (!skeleton_ || !skeleton_->isActiveAndEnabled()) return;
    Color tint = DrawColor(alpha);
    if (tint.a <= 0) return;
    std::vector<SkeletonDrawItem>& items = items_;
    items.clear();
    const float s = unitsPerSkeletonUnit;
    // With 100 units per skeleton unit, the point (0.5, 2) lands at (50, 200) from the pivot.
    skeleton_->CollectDrawItems(Affine2{s, 0, 0, s, 0, 0}, items);
    UiDrawCommand placed;
    placed.clip = base.clip;
    placed.source = base.source;
    for (SkeletonDrawItem& item : items) {
        item.fill = item.fill * tint;
        item.outline = item.outline * tint;
        placed.toScreen = base.toScreen * item.transform;
        // One scale for both axes: stretching by 8 and 2 gives the square root of 16, which is 4.
        // A mirrored transform has a negative determinant, hence the absolute value.
        float pixelScale = std::sqrt(std::fabs(placed.toScreen.Determinant()));
        AddAttachmentShape(item, pixelScale, placed, list);
    }
}

ENGINE_REGISTER_COMPONENT(SkeletonGraphic)

}  // namespace engine
