/*
 * Tracks one pointer from press to release and turns it into handler calls. Process is fed once
 * per frame and runs Down, Move and Up in that order, so a press and a release seen in the same
 * frame both take effect. Down picks the press and drag handlers, and Move and Up keep using them
 * wherever the pointer goes. They share event_, so what a handler changes in it at the press still
 * holds for later moves. The wheel is handled apart from this state.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

template <class H>
Component* PointerDispatcher::FindHandler(SceneObject* from) {
    // A null start finds nothing. The result is a Component, not an H, so it can be kept in a
    // Ref<Component>; callers cast it back.
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    }
    return nullptr;
}

// The template body lives in this source file, so other files can link against just the handler
// kinds instantiated here.
template Component* PointerDispatcher::FindHandler<PointerPressHandler>(SceneObject*);
template Component* PointerDispatcher::FindHandler<PointerClickHandler>(SceneObject*);
template Component* PointerDispatcher::FindHandler<DragHandler>(SceneObject*);
template Component* PointerDispatcher::FindHandler<ScrollHandler>(SceneObject*);

namespace {

template <class H>
H* As(const Ref<Component>& c) {
    // Enabled state is checked at each use because a handler may be switched off mid-gesture. The
    // cast can also fail: press_ may hold a component that handles clicks but not presses.
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c.get()) : nullptr;
}

}  // namespace

void PointerDispatcher::Process(Scene& scene, const InputSystem& input) {
    Vec2 position = input.pointerPosition();
    if (input.pointerDown()) Down(scene, position);
    // A pointer held still sends no drag events, since last_ already equals the position.
    if (active_ && (input.pointerHeld() || input.pointerUp()) && position != last_) Move(position);
    if (active_ && input.pointerUp()) Up(scene, position);
    if (input.scrollDelta() != 0) Scroll(scene, input.scrollPosition(), input.scrollDelta());
}

void PointerDispatcher::Scroll(Scene& scene, Vec2 position, float notches) {
    // A separate event keeps the wheel from disturbing a press or drag in progress.
    PointerEventData wheel;
    wheel.position = wheel.pressPosition = position;
    wheel.scrollDelta = notches;
    wheel.hitObject = UiRaycaster::TopHit(scene, position);
    if (auto* handler = dynamic_cast<ScrollHandler*>(FindHandler<ScrollHandler>(wheel.hitObject.get())))
        handler->OnScroll(wheel);
}

void PointerDispatcher::Down(Scene& scene, Vec2 position) {
    event_ = PointerEventData{};
    event_.position = event_.pressPosition = last_ = position;
    event_.hitObject = UiRaycaster::TopHit(scene, position);
    active_ = true;
    clickable_ = true;

    Component* press = FindHandler<PointerPressHandler>(event_.hitObject.get());
    if (press) dynamic_cast<PointerPressHandler*>(press)->OnPointerDown(event_);
    // Without a press handler the click handler owns the press.
    press_ = press ? press : FindHandler<PointerClickHandler>(event_.hitObject.get());
    event_.pressObject = press_ ? press_->gameObject() : nullptr;
    drag_ = FindHandler<DragHandler>(event_.hitObject.get());
    // Sent before any Move, so a widget can clear useDragThreshold in time for the first movement.
    if (auto* drag = As<DragHandler>(drag_)) drag->OnInitializePotentialDrag(event_);
}

void PointerDispatcher::Move(Vec2 position) {
    event_.delta = position - last_;
    event_.position = last_ = position;
    DragHandler* drag = As<DragHandler>(drag_);
    // Distance is measured from the press, not from the last move: with a threshold of 10, an
    // offset of (6, 8) has length 10 and begins the drag.
    if (drag && !event_.dragging &&
        (!event_.useDragThreshold || (position - event_.pressPosition).Length() >= dragThreshold)) {
        event_.dragging = true;
        drag->OnBeginDrag(event_);
        if (press_ && press_->gameObject() != drag_->gameObject()) {
            if (auto* press = As<PointerPressHandler>(press_)) press->OnPointerUp(event_);
            // Clearing press_ after its OnPointerUp keeps Up from sending a second one.
            press_.Reset();
            event_.pressObject.Reset();
            clickable_ = false;
        }
    }
    if (event_.dragging) {
        // The handler is resolved again because the callbacks above may have disabled it. The move
        // that begins a drag also delivers its first OnDrag.
        if (DragHandler* d = As<DragHandler>(drag_)) d->OnDrag(event_);
    }
}

void PointerDispatcher::Up(Scene& scene, Vec2 position) {
    event_.position = position;
    event_.hitObject = UiRaycaster::TopHit(scene, position);
    // Up goes to the press handler even when it was switched off meanwhile, so it never stays pressed.
    if (auto* press = press_ ? dynamic_cast<PointerPressHandler*>(press_.get()) : nullptr)
        press->OnPointerUp(event_);
    // The click handler is searched from the object under the lift and must sit on the same object
    // as press_, so lifting elsewhere does not click.
    Component* click = FindHandler<PointerClickHandler>(event_.hitObject.get());
    if (clickable_ && click && press_ && click->gameObject() == press_->gameObject())
        dynamic_cast<PointerClickHandler*>(click)->OnPointerClick(event_);
    if (event_.dragging) {
        if (DragHandler* d = As<DragHandler>(drag_)) d->OnEndDrag(event_);
    }
    press_.Reset();
    drag_.Reset();
    active_ = false;
    event_.dragging = false;
}

}  // namespace engine
