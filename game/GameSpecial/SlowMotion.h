#pragma once
// The slow motion of a hit: time at 0.175 with the physics step shrunk alike, back to normal 1.1 s of
// real time after it began. The end is timed on the game controller, which outlives every screen and
// fight, so neither a pause, a screen change nor leaving the fight can leave the game slowed.
#include <functional>

#include "engine/scene/Component.h"

namespace game {

class SlowMotion {
  public:
    // Starts a slow motion unless one runs; `changed` hears true now and false when it ends. `fallbackHost`
    // times the end when there is no game controller (a fight loaded on its own).
    static void Start(engine::Component* fallbackHost, std::function<void(bool)> changed);
    static bool Running() { return running_ && host_; }
    // Ends a running slow motion at once (its host is going away).
    static void EndNow();

  private:
    static void End(int generation);

    static inline bool running_ = false;
    static inline engine::Ref<engine::Component> host_;  // a slow motion whose host is gone has ended
    static inline int generation_ = 0;
    static inline std::function<void(bool)> changed_;
};

}  // namespace game
