#pragma once
// Which of the window's comings and goings take the app to the background and back. A desktop window that
// loses the keyboard to another window is still on screen and playing; only a minimised or hidden one is an
// app in the background, and only a change is news (the window system may say "shown" more than once).
#include <optional>

#include "engine/platform/WindowEvent.h"

namespace engine {

class ForegroundTracker {
  public:
    // The news for the outside services, if the event is any: true back in the foreground, false gone to
    // the background.
    std::optional<bool> Take(WindowEventType type) {
        if (type == WindowEventType::Hidden && foreground_) return foreground_ = false;
        if (type == WindowEventType::Shown && !foreground_) return foreground_ = true;
        return std::nullopt;
    }
    bool foreground() const { return foreground_; }

  private:
    bool foreground_ = true;
};

}  // namespace engine
