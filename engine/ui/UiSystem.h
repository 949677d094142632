#pragma once
// The user interface of a scene: its root canvases, the layout pass, the pointer events and the draw
// list. Created by the first canvas that is enabled; while any root canvas is enabled it is a screen
// overlay of the render pass (order 0: over the cameras, under overlays of a higher order such as a
// full-screen advertisement). Pointer events are dispatched at the start of the
// frame, right after input, so widgets react before the components' steps. Layout runs when something
// needs current rectangles: before a ray cast and before drawing (setters place their element at once).
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class Selectable;

class UiSystem final : public SceneSystem, public ScreenOverlay {
  public:
    using SceneSystem::SceneSystem;
    int order() const override { return -50; }

    void OnFrameBegin() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled root canvases, bottom first: increasing sorting order, ties in the order they were enabled.
    // Into `out` (cleared first): a buffer the caller keeps allocates only to grow.
    void CollectRootCanvases(std::vector<Canvas*>& out) const;
    void AddSelectable(Selectable* selectable);
    void RemoveSelectable(Selectable* selectable);

    // Places every active element of every root canvas, parents first, running the layout groups.
    void Layout();
    // Lays out, refreshes the widgets' tints and appends the draw commands of every canvas.
    void BuildDrawList(UiDrawList& list);
    // The list the frames are drawn from, kept so that its commands are reused frame after frame.
    UiDrawList& drawList() { return drawList_; }

    PointerDispatcher& pointer() { return pointer_; }

    void DrawOverlay(Canvas2D& canvas) override;

  private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Selectable>> selectables_;
    std::vector<Canvas*> layoutRoots_, drawRoots_;  // the passes' scratch
    PointerDispatcher pointer_;
    UiDrawList drawList_;
    bool overlay_ = false;  // registered with the render pass
};

}  // namespace engine
