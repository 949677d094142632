/*
 * Finds the interface elements under a screen point. The public queries share VisitHits, which
 * brings the layout up to date, walks each root canvas in drawing order and reports hits
 * bottom-most first; each query differs only in what it keeps of them.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

// No clip means no limit; points exactly on an edge count as inside.
bool ClipContains(const std::optional<Rect>& clip, Vec2 p) {
    return !clip ||
           (p.x >= clip->xMin() && p.x <= clip->xMax() && p.y >= clip->yMin() && p.y <= clip->yMax());
}

// Calls onHit for every element under the point, bottom-most first: canvases come bottom first and each
// tree in drawing order.
template <class OnHit>
void VisitHits(Scene& scene, Vec2 screen, OnHit&& onHit) {
    UiSystem* ui = scene.FindSystem<UiSystem>();
    if (!ui) return;
    ui->Layout();
    // Ray casts run every frame (pointer, advertisement slots): the list of canvases keeps its capacity.
    thread_local std::vector<Canvas*> roots;
    ui->CollectRootCanvases(roots);
    for (Canvas* canvas : roots) {
        UiWalker::Walk(*canvas, [&](const UiElement& e) {
            if (!e.blocksRaycasts || !ClipContains(e.clip, screen)) return;
            // A graphic decides alone: if it is no raycast target or misses, the widget's
            // rectangle is not tried.
            if (e.graphic) {
                if (e.graphic->raycastTarget() && e.graphic->Raycast(screen, e.localRect))
                    onHit(UiHit{e.object, e.graphic, canvas});
            } else if (e.selectable && e.rect && e.rect->ContainsScreenPoint(screen, e.localRect)) {
                onHit(UiHit{e.object, nullptr, canvas});
            }
        });
    }
}

}  // namespace

std::vector<UiHit> UiRaycaster::RaycastAll(Scene& scene, Vec2 screen) {
    std::vector<UiHit> hits;
    VisitHits(scene, screen, [&hits](const UiHit& hit) { hits.push_back(hit); });
    // Hits arrive in drawing order, while callers expect the top-most first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* UiRaycaster::TopHit(Scene& scene, Vec2 screen) {
    SceneObject* top = nullptr;
    // Each hit overwrites the one before, so the last drawn remains, without building a list.
    VisitHits(scene, screen, [&top](const UiHit& hit) { top = hit.object; });
    return top;
}

bool UiRaycaster::IsPointerOverInterface() {
    return IsOverInterface(Scene::Current(), Input::PointerPosition());
}

bool UiRaycaster::IsOverInterface(Scene& scene, Vec2 screen) {
    // The walk has no early exit; later hits just set the flag again.
    bool any = false;
    VisitHits(scene, screen, [&any](const UiHit&) { any = true; });
    return any;
}

}  // namespace engine
