/*
 * Simulates a tap on a named button after checking that a real one would reach it. The checks run
 * from cheap to costly: the object and its state first, then layout and a ray cast at its centre.
 * Each failed check returns through Refuse, and input is queued after the last one passes, so a
 * true result means queued, not yet clicked.
 */
#include "engine/ui/PressButton.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Builds the path from the leaf up by prepending each parent's name.
std::string PathOf(const SceneObject* o) {
    std::string path = o->name();
    for (Transform* t = o->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

bool Refuse(const std::string& path, const std::string& why) {
    Log::Error("cannot press button '" + path + "': " + why);
    return false;
}

}  // namespace

bool PressButton(Scene& scene, const std::string& path) {
    SceneObject* button = scene.Find(path);
    if (!button) return Refuse(path, "no such object");
    if (!button->activeInHierarchy()) return Refuse(path, "it is inactive");
    Component* handler = nullptr;
    // Takes the first enabled click handler in component order, as FindHandler does on an object,
    // so the pointer comparison below is like for like.
    for (const auto& c : button->components())
        if (dynamic_cast<PointerClickHandler*>(c.get()) && c->isActiveAndEnabled()) {
            handler = c.get();
            break;
        }
    if (!handler) return Refuse(path, "it has no enabled button");
    if (auto* selectable = dynamic_cast<Selectable*>(handler); selectable && !selectable->IsInteractable())
        return Refuse(path, "it is not interactable");
    auto* rect = button->GetComponent<RectTransform>();
    if (!rect) return Refuse(path, "it is not a user-interface element");

    // The centre and the ray cast depend on placed transforms, so pending layout changes must be
    // applied first.
    if (UiSystem* ui = scene.FindSystem<UiSystem>()) ui->Layout();
    Vec2 at = rect->ScreenCenter();
    SceneObject* top = UiRaycaster::TopHit(scene, at);
    if (!top) return Refuse(path, "nothing takes a touch at its centre");
    // Searching upwards from the hit lets a label inside the button count as the button.
    if (PointerDispatcher::FindHandler<PointerClickHandler>(top) != handler)
        return Refuse(path, "'" + PathOf(top) + "' covers it");

    InputSystem& input = scene.System<InputSystem>();
    input.QueuePointerDown(at);
    input.QueuePointerUp(at);
    return true;
}

}  // namespace engine
