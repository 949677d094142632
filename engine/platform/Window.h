#pragma once
// The desktop window: portrait, showing the logical screen scaled to fit, resizable, fullscreen on F11 or
// Alt+Enter (letterboxed). The frame loop pumps it once per frame and hands the plain event list to input;
// the app first asks whether a display exists and runs headless when it does not.
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/WindowEvent.h"
#include "engine/platform/WindowPlacement.h"

namespace engine {

struct DisplayStatus {
    bool available = false;
    std::string reason;  // why not, when unavailable
};

struct WindowOptions {
    std::string title;
    int logicalWidth = 1080, logicalHeight = 1920;
    int width = 540, height = 960;  // window points
    bool resizable = true;
    std::optional<WindowPlacement> placement;  // where the last run left it; else centred at width x height
};

class Window {
  public:
    // Whether a window can be opened at all. A virtual SDL video driver (SDL_VIDEODRIVER=dummy or
    // offscreen) counts as a display.
    static DisplayStatus ProbeDisplay();
    // Hands an address to the system's browser (SDL's open-URL).
    static bool OpenUrl(const std::string& url);

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Open(const WindowOptions& options, std::string* error = nullptr);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* handle() const { return window_; }
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }

    // Everything that happened since the last call, in order.
    const std::vector<WindowEvent>& PumpEvents();
    void ToggleFullscreen();
    bool fullscreen() const;
    // The windowed place and size (kept while fullscreen), for the next run.
    WindowPlacement Placement() const;
    // A point in window coordinates (origin top-left) as logical screen pixels (origin bottom-left).
    Vec2 WindowToScreen(Vec2 windowPoint) const;

  private:
    void Translate(const SDL_Event& event);
    void RememberWindowedPlace();

    SDL_Window* window_ = nullptr;
    int logicalWidth_ = 1080, logicalHeight_ = 1920;
    std::vector<WindowEvent> events_;
    WindowPlacement windowed_;
};

}  // namespace engine
