#pragma once
// Per-scene input state. Platform windows, scripts and the test harness queue raw events; the queue is
// applied at the start of each frame, so every edge is seen by exactly one frame's steps, at the
// position where it happened.
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

class InputSystem final : public SceneSystem {
  public:
    using SceneSystem::SceneSystem;
    int order() const override { return -100; }

    void QueuePointerDown(Vec2 screen);
    void QueuePointerMove(Vec2 screen);
    void QueuePointerUp(Vec2 screen);
    void QueuePointerUp();  // at the last known position
    void QueueKey(Key key, bool down);
    // Mouse wheel notches over a screen point (positive: away from the user, towards the top).
    void QueueScroll(Vec2 screen, float notches);

    void OnFrameBegin() override;

    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    // Wheel notches of this frame and where the wheel turned.
    float scrollDelta() const { return scrollDelta_; }
    Vec2 scrollPosition() const { return scrollPosition_; }
    bool keyHeld(Key key) const { return keys_[static_cast<int>(key)]; }
    bool keyDown(Key key) const { return keysDown_[static_cast<int>(key)]; }
    bool multiTouch = false;
    // Sees every pointer event before the game does; answering true keeps the event from the game (a
    // full-screen advertisement takes the pointer while it is up). An up still releases a press that the
    // game holds, so no press is left hanging.
    std::function<bool(PointerPhase, Vec2)> pointerFilter;

  private:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Scroll };
    struct Event {
        Kind kind;
        Vec2 position;
        Key key;
        float notches = 0;
    };
    std::vector<Event> queue_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointerPosition_{};
    float scrollDelta_ = 0;
    Vec2 scrollPosition_{};
    bool keys_[static_cast<int>(Key::Count)] = {};
    bool keysDown_[static_cast<int>(Key::Count)] = {};
};

}  // namespace engine
