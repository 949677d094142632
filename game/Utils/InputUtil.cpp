/*
 * IsPointerOverElement chains the other steps: it casts a ray at the touch position in the current
 * scene, then looks through the hits for one on the named layer. CheckTouchUI skips the hit list
 * and asks the raycaster directly.
 */
#include "game/Utils/InputUtil.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRaycaster.h"

namespace game {
namespace {

// The layers the game's scene and templates use, by the names the game gives them.
constexpr std::array<std::pair<const char*, int>, 3> kLayers = {
    {{"Default", 0}, {"Ignore Raycast", 2}, {"UI", 5}}};

// The match is exact, so "ui" is not found. An unknown name logs a warning and returns -1.
int LayerFromName(const std::string& name) {
    for (const auto& [layerName, layer] : kLayers)
        if (name == layerName) return layer;
    engine::Log::Warning("InputUtil: no layer named \"" + name +
                         "\"; expected Default, Ignore Raycast or UI");
    return -1;
}

}  // namespace

bool InputUtil::CheckTouchUI() {
    return engine::UiRaycaster::IsPointerOverInterface();
}

std::vector<engine::UiHit> InputUtil::GetEventSystemRaycastResults() {
    engine::Vec2 position{};
    if (engine::Input::TouchCount() == 1) position = engine::Input::PointerPosition();
    return engine::UiRaycaster::RaycastAll(engine::Scene::Current(), position);
}

bool InputUtil::IsPointerOverUIElement(const std::vector<engine::UiHit>& results,
                                       const std::string& layerName) {
    int layer = LayerFromName(layerName);
    // To the caller an unknown layer looks the same as no hit; only the log tells them apart.
    if (layer < 0) return false;
    // Hits without an object are passed over, and the first match ends the search.
    for (const engine::UiHit& hit : results)
        if (hit.object && hit.object->layer() == layer) return true;
    return false;
}

bool InputUtil::IsPointerOverElement(const std::string& layerName) {
    return IsPointerOverUIElement(GetEventSystemRaycastResults(), layerName);
}

}  // namespace game
