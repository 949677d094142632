#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// A pointer is always somewhere on the screen: a window's drag past its edge, or a script's far-off
// point, must not carry the game's world into huge or non-finite coordinates.
Vec2 OnScreen(Vec2 p) {
    auto clamp = [](float v, int size) {
        return std::isnan(v) ? 0.f : std::clamp(v, 0.f, static_cast<float>(size));
    };
    return {clamp(p.x, Screen::width()), clamp(p.y, Screen::height())};
}
}  // namespace

void InputSystem::QueuePointerDown(Vec2 screen) {
    queue_.push_back({Kind::Down, OnScreen(screen), Key::Count});
}
void InputSystem::QueuePointerMove(Vec2 screen) {
    queue_.push_back({Kind::Move, OnScreen(screen), Key::Count});
}
void InputSystem::QueuePointerUp(Vec2 screen) {
    queue_.push_back({Kind::Up, OnScreen(screen), Key::Count});
}
void InputSystem::QueuePointerUp() {
    Vec2 at = pointerPosition_;
    for (const Event& e : queue_)
        if (e.kind != Kind::KeyDown && e.kind != Kind::KeyUp && e.kind != Kind::Scroll) at = e.position;
    queue_.push_back({Kind::Up, at, Key::Count});
}
void InputSystem::QueueKey(Key key, bool down) {
    queue_.push_back({down ? Kind::KeyDown : Kind::KeyUp, {}, key});
}

void InputSystem::QueueScroll(Vec2 screen, float notches) {
    queue_.push_back({Kind::Scroll, screen, Key::Count, notches});
}

void InputSystem::OnFrameBegin() {
    pointerDown_ = pointerUp_ = false;
    scrollDelta_ = 0;
    for (bool& k : keysDown_) k = false;
    // Apply events in order, but stop at the first pointer event after a pointer edge: the frame of a
    // press sees where the press happened and the frame of a release where it was released, however
    // many moves a fast swipe or a long frame queued behind them; those moves and any later edge wait
    // for the next frame.
    bool edgeSeen = false;
    // The events taken this frame are dropped from the front at the end; the vector keeps its room, so
    // queueing allocates only when a frame queues more than any before.
    size_t taken = 0;
    struct DropTaken {
        std::vector<Event>& queue;
        size_t& taken;
        ~DropTaken() { queue.erase(queue.begin(), queue.begin() + static_cast<long>(taken)); }
    } dropTaken{queue_, taken};
    while (taken < queue_.size()) {
        Event e = queue_[taken];
        bool isPointer = e.kind == Kind::Down || e.kind == Kind::Move || e.kind == Kind::Up;
        bool isEdge = e.kind == Kind::Down || e.kind == Kind::Up;
        if (isPointer && edgeSeen) break;
        ++taken;
        if (e.kind == Kind::Scroll) {
            // The wheel over a full-screen advertisement scrolls nothing beneath it.
            if (pointerFilter && pointerFilter(PointerPhase::Move, e.position)) continue;
            scrollDelta_ += e.notches;
            scrollPosition_ = e.position;
            continue;
        }
        if (pointerFilter && e.kind != Kind::KeyDown && e.kind != Kind::KeyUp) {
            PointerPhase phase = e.kind == Kind::Down ? PointerPhase::Down
                                 : e.kind == Kind::Up ? PointerPhase::Up
                                                      : PointerPhase::Move;
            if (pointerFilter(phase, e.position) && !(e.kind == Kind::Up && pointerHeld_)) {
                pointerPosition_ = e.position;
                continue;
            }
        }
        switch (e.kind) {
            case Kind::Down:
                pointerPosition_ = e.position;
                if (!pointerHeld_) pointerDown_ = true;
                pointerHeld_ = true;
                break;
            case Kind::Move:
                pointerPosition_ = e.position;
                break;
            case Kind::Up:
                pointerPosition_ = e.position;
                if (pointerHeld_) pointerUp_ = true;
                pointerHeld_ = false;
                break;
            case Kind::KeyDown:
                if (!keys_[static_cast<int>(e.key)]) keysDown_[static_cast<int>(e.key)] = true;
                keys_[static_cast<int>(e.key)] = true;
                break;
            case Kind::KeyUp:
                keys_[static_cast<int>(e.key)] = false;
                break;
            case Kind::Scroll:
                break;
        }
        if (isEdge) edgeSeen = true;
    }
}

namespace {
InputSystem& Current() {
    return Scene::Current().System<InputSystem>();
}
}  // namespace

bool Input::PointerDown() {
    return Current().pointerDown();
}
bool Input::PointerHeld() {
    return Current().pointerHeld();
}
bool Input::PointerUp() {
    return Current().pointerUp();
}
Vec2 Input::PointerPosition() {
    return Current().pointerPosition();
}
int Input::TouchCount() {
    return Current().pointerHeld() || Current().pointerUp() ? 1 : 0;
}
bool Input::multiTouchEnabled() {
    return Current().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Current().multiTouch = enabled;
}
bool Input::KeyHeld(Key key) {
    return Current().keyHeld(key);
}
bool Input::KeyDown(Key key) {
    return Current().keyDown(key);
}

float Input::GetAxisRaw(std::string_view axis) {
    InputSystem& s = Current();
    float v = 0;
    if (axis == "Horizontal") {
        if (s.keyHeld(Key::Left) || s.keyHeld(Key::A)) v -= 1;
        if (s.keyHeld(Key::Right) || s.keyHeld(Key::D)) v += 1;
    } else if (axis == "Vertical") {
        if (s.keyHeld(Key::Down) || s.keyHeld(Key::S)) v -= 1;
        if (s.keyHeld(Key::Up) || s.keyHeld(Key::W)) v += 1;
    }
    return v;
}

}  // namespace engine
