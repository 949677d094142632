/*
 * Turns the pointer's state into events, polled once per frame. Update takes one branch per frame,
 * press, hold or release, and a hold also runs SwipeTest against the position of the frame before.
 */
#include "game/UI/Room/InputManager.h"

#include <cmath>

#include "engine/input/Input.h"

namespace game {

engine::Vec3 InputManager::PointerInWorld() const {
    engine::Camera* camera = engine::Camera::main();
    engine::Vec2 p = engine::Input::PointerPosition();
    // Without a main camera the screen coordinates are returned unconverted.
    return camera ? camera->ScreenToWorldPoint({p.x, p.y, 0}) : engine::Vec3{p.x, p.y, 0};
}

engine::Vec3 InputManager::MousePosToWorld() const {
    engine::Vec3 p = PointerInWorld();
    p.z = 80;
    return p;
}

void InputManager::Update() {
    using engine::Input;
    engine::Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) {
        initialWorldFingerDown = PointerInWorld();
        fingerDown = {pointer.x, pointer.y, 0};
        // Both positions start equal, so the first held frame measures movement from the press.
        fingerUp = pointer;
        fingerDownTime = DateTime::Now();
        OnMouseDown.Invoke();
    } else if (Input::PointerHeld()) {
        runtimeWorldFingerDown = PointerInWorld();
        fingerDown = {pointer.x, pointer.y, 0};
        fingerUpTime = DateTime::Now();
        SwipeTest();
        OnMouseEnter.Invoke();
    } else if (Input::PointerUp()) {
        OnMouseUp.Invoke();
    }
}

// fingerDown is the newest position and fingerUp the previous one. A step from x 100 to 115 gives
// dx = 15, above the default threshold of 10, and fires OnSwipeRight. A diagonal step can fire two
// events, and a long drag can fire in several frames until timeThreshold has passed.
void InputManager::SwipeTest() {
    double held = std::chrono::duration<double>(fingerUpTime - fingerDownTime).count();
    if (held > timeThreshold) return;
    float dx = fingerDown.x - fingerUp.x;
    if (std::fabs(dx) > swipeThreshold) (dx > 0 ? OnSwipeRight : OnSwipeLeft).Invoke();
    float dy = fingerDown.y - fingerUp.y;
    if (std::fabs(dy) > swipeThreshold) (dy > 0 ? OnSwipeUp : OnSwipeDown).Invoke();
    fingerUp = {fingerDown.x, fingerDown.y};
}

ENGINE_REGISTER_COMPONENT(InputManager)

}  // namespace game
