#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

bool ClipContains(const std::optional<Rect>& clip, Vec2 p) {
    return !clip ||
           (p.x >= clip->xMin() && p.x <= clip->xMax() && p.y >= clip->yMin() && p.y <= clip->yMax());
}

}  // namespace

std::vector<UiHit> UiRaycaster::RaycastAll(Scene& scene, Vec2 screen) {
    std::vector<UiHit> hits;
    UiSystem* ui = scene.FindSystem<UiSystem>();
    if (!ui) return hits;
    ui->Layout();
    for (Canvas* canvas : ui->RootCanvases()) {
        UiWalker::Walk(*canvas, [&](const UiElement& e) {
            if (!e.blocksRaycasts || !ClipContains(e.clip, screen)) return;
            if (e.graphic) {
                if (e.graphic->raycastTarget() && e.graphic->Raycast(screen, e.localRect))
                    hits.push_back({e.object, e.graphic, canvas});
            } else if (e.selectable && e.rect && e.rect->ContainsScreenPoint(screen, e.localRect)) {
                hits.push_back({e.object, nullptr, canvas});
            }
        });
    }
    // Canvases come bottom first and each tree in drawing order: the last hit is the top-most.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* UiRaycaster::TopHit(Scene& scene, Vec2 screen) {
    std::vector<UiHit> hits = RaycastAll(scene, screen);
    return hits.empty() ? nullptr : hits.front().object;
}

bool UiRaycaster::IsPointerOverInterface() {
    return IsOverInterface(Scene::Current(), Input::PointerPosition());
}

bool UiRaycaster::IsOverInterface(Scene& scene, Vec2 screen) {
    return !RaycastAll(scene, screen).empty();
}

}  // namespace engine
