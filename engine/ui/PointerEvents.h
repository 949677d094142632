#pragma once
// What widgets receive from the pointer. The UI system ray casts at the pointer and sends each event to
// the first component, from the object hit upwards through its parents, that handles that kind:
//
//   press:  OnPointerDown where the pointer went down; OnPointerUp to the same handler when it lifts
//   click:  OnPointerClick when it lifts over the object that took the press (not after a drag began)
//   wheel:  OnScroll to the handler under the pointer where the wheel turned
//   drag:   OnInitializePotentialDrag at the press, OnBeginDrag once the pointer has moved beyond the
//           drag threshold, OnDrag for every move after that, OnEndDrag when it lifts
//
// A drag that begins on a handler other than the one that took the press ends that press (its
// OnPointerUp runs and no click follows): a button inside a scroll view does not fire when scrolled.
#include "engine/core/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct PointerEventData {
    Vec2 position{};               // screen pixels, origin bottom left
    Vec2 pressPosition{};          // where the pointer went down
    Vec2 delta{};                  // movement since the previous event
    float scrollDelta = 0;         // wheel notches (OnScroll), positive away from the user
    Ref<SceneObject> hitObject;    // top-most element under the pointer at this event
    Ref<SceneObject> pressObject;  // the object whose handler took the press (null once a drag took over)
    bool dragging = false;
    // Widgets that follow the finger from the first pixel (sliders, sticks) clear this in
    // OnInitializePotentialDrag.
    bool useDragThreshold = true;
};

class PointerPressHandler {
  public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
    virtual void OnPointerUp(PointerEventData&) {}
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};

class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace engine
