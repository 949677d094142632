#pragma once
// Turns the frame's pointer state into widget events (see PointerEvents.h for the rules): ray casts
// where the pointer goes down and up, finds the handlers up the hierarchy and follows the press and
// the drag until the pointer lifts.
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Scene;
class Component;
class InputSystem;

class PointerDispatcher {
  public:
    // Screen pixels the pointer must travel before a drag begins.
    float dragThreshold = 10;

    void Process(Scene& scene, const InputSystem& input);
    // Whether the pointer is held since a press this dispatcher saw go down.
    bool pressActive() const { return active_; }

    // The first enabled component of type H on `from` or above it.
    template <class H>
    static Component* FindHandler(SceneObject* from);

  private:
    void Down(Scene& scene, Vec2 position);
    void Move(Vec2 position);
    void Up(Scene& scene, Vec2 position);
    void Scroll(Scene& scene, Vec2 position, float notches);

    PointerEventData event_;
    Ref<Component> press_;  // its OnPointerUp runs when the pointer lifts
    Ref<Component> drag_;
    bool clickable_ = false;
    bool active_ = false;
    Vec2 last_{};
};

}  // namespace engine
