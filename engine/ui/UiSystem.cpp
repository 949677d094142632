/*
 * Keeps the scene's enabled root canvases and selectables and runs the interface's passes over
 * them. At frame begin the pointer dispatcher gets the input; later the render pass calls
 * DrawOverlay, which goes through UiRenderer back to BuildDrawList. That lays everything out,
 * refreshes the tints and lets each graphic append its commands. The first canvas added registers
 * the overlay and removing the last one takes it away.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiWalker.h"

namespace engine {

void UiSystem::OnFrameBegin() {
    // With no canvas left, an active press still needs processing so that the dispatcher can
    // finish it.
    if (canvases_.empty() && !pointer_.pressActive()) return;
    if (InputSystem* input = scene().FindSystem<InputSystem>()) pointer_.Process(scene(), *input);
}

void UiSystem::AddCanvas(Canvas* canvas) {
    for (const auto& c : canvases_)
        if (c.get() == canvas) return;
    canvases_.push_back(canvas);
    if (!overlay_) {
        scene().System<RenderSystem>().AddOverlay(this);
        overlay_ = true;
    }
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    // Also drops references whose canvas is gone, so dead entries can't keep the overlay
    // registered.
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    if (canvases_.empty() && overlay_) {
        if (RenderSystem* render = scene().FindSystem<RenderSystem>()) render->RemoveOverlay(this);
        overlay_ = false;
    }
}

void UiSystem::DrawOverlay(Canvas2D& canvas) {
    UiRenderer::DrawScene(canvas, scene());
}

void UiSystem::CollectRootCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    // An insertion sort: stable, in place, and there are only a few canvases.
    for (const auto& c : canvases_) {
        if (!c || !c->isActiveAndEnabled()) continue;
        // Steps back only past strictly higher orders, which keeps ties in order: with 0 and 5 in
        // place, another 0 goes between them.
        auto at = out.end();
        while (at != out.begin() && (*(at - 1))->sortingOrder() > c->sortingOrder()) --at;
        out.insert(at, c.get());
    }
}

void UiSystem::AddSelectable(Selectable* selectable) {
    for (const auto& s : selectables_)
        if (s.get() == selectable) return;
    selectables_.push_back(selectable);
}

void UiSystem::RemoveSelectable(Selectable* selectable) {
    std::erase_if(selectables_,
                  [selectable](const Ref<Selectable>& s) { return !s || s.get() == selectable; });
}

void UiSystem::Layout() {
    CollectRootCanvases(layoutRoots_);
    for (Canvas* canvas : layoutRoots_) {
        UiWalker::Walk(*canvas, [](const UiElement& e) {
            if (!e.rect) return;
            // Placing the element here, before the walker reaches its children, lets them see its
            // new rectangle. An element's own layout group then arranges the children inside it.
            e.rect->ApplyInParent(e.parentRect);
            if (e.layout) e.layout->Arrange(e.localRect);
        });
    }
}

void UiSystem::BuildDrawList(UiDrawList& list) {
    Layout();
    for (const auto& s : selectables_)
        if (s) s->RefreshTint();
    CollectRootCanvases(drawRoots_);
    for (Canvas* canvas : drawRoots_) {
        UiWalker::Walk(*canvas, [&list](const UiElement& e) {
            // Skips just this element's graphic, not its subtree: a group below that ignores its
            // parent groups can still be visible.
            if (!e.graphic || e.alpha <= 0) return;
            UiDrawCommand base;
            base.toScreen = e.object->transform()->LocalToWorld();
            base.clip = e.clip;
            base.source = e.object;
            e.graphic->Draw(list, base, e.localRect, e.alpha);
        });
    }
}

}  // namespace engine
