#pragma once
// Whether the pointer is over the user interface, so that a touch on a button or a panel never grabs a
// body of the level or moves the room character. Stateless; the result lists are made on every call, so
// callers ask only on frames on which the pointer goes down.
#include <string>
#include <vector>

#include "engine/ui/UiHit.h"

namespace game {

class InputUtil {
  public:
    // At least one interface element lies under the pointer.
    static bool CheckTouchUI();
    // Every element under the touch while exactly one touch is down; under the screen origin otherwise.
    static std::vector<engine::UiHit> GetEventSystemRaycastResults();
    // Some hit object lies on the named layer ("Default", "Ignore Raycast", "UI").
    static bool IsPointerOverUIElement(const std::vector<engine::UiHit>& results,
                                       const std::string& layerName);
    static bool IsPointerOverElement(const std::string& layerName);
};

}  // namespace game
