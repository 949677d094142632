#pragma once
// The room's touch input: designer-bound events for touch-down, hold, release and quick swipes, the object
// of a component type under the finger, and the pointer as a world point.
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/resources/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/DateTime.h"

namespace game {

class InputManager : public engine::Component {
  public:
    float swipeThreshold = 10;   // screen pixels between two frames; strictly more counts
    float timeThreshold = 0.3f;  // seconds of wall-clock time after the touch went down
    engine::Event OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
    engine::Event OnMouseDown, OnMouseEnter, OnMouseUp;

    engine::Vec3 fingerDown;
    DateTime fingerDownTime;
    engine::Vec2 fingerUp;
    DateTime fingerUpTime;
    engine::Vec3 initialWorldFingerDown;
    engine::Vec3 runtimeWorldFingerDown;

    void Update() override;

    // The component of type T on the first collider under the pointer that carries one, or none.
    template <class T>
    T* GetTouchObject() const {
        engine::Vec3 p = PointerInWorld();
        return GetTouchObject<T>(p);
    }
    template <class T>
    T* GetTouchObject(engine::Vec3 worldPos) const {
        // A ray of zero direction: every collider containing the point, top-most first.
        for (const engine::RaycastHit2D& hit :
             engine::Physics2D::RaycastAll({worldPos.x, worldPos.y}, {0, 0}))
            if (T* found = hit.collider->gameObject()->template GetComponent<T>()) return found;
        return nullptr;
    }
    // The pointer in the world, at the depth the room's walking targets are read from.
    engine::Vec3 MousePosToWorld() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("swipeThreshold", &InputManager::swipeThreshold);
        f.Field("timeThreshold", &InputManager::timeThreshold);
        f.Field("OnSwipeLeft", &InputManager::OnSwipeLeft);
        f.Field("OnSwipeRight", &InputManager::OnSwipeRight);
        f.Field("OnSwipeUp", &InputManager::OnSwipeUp);
        f.Field("OnSwipeDown", &InputManager::OnSwipeDown);
        f.Field("OnMouseDown", &InputManager::OnMouseDown);
        f.Field("OnMouseEnter", &InputManager::OnMouseEnter);
        f.Field("OnMouseUp", &InputManager::OnMouseUp);
    }

  private:
    engine::Vec3 PointerInWorld() const;
    void SwipeTest();
};

}  // namespace game
