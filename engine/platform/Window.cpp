/*
 * Owns one SDL window together with one start of SDL's video subsystem, and turns SDL's event
 * queue into the engine's own events. PumpEvents empties the queue through Translate, which
 * appends to the list handed back by reference, so that list holds only until the next pump. Mouse
 * positions pass through WindowToScreen on the way. Moves and resizes also refresh the remembered
 * windowed place, which stands still during fullscreen so that Placement can report where to
 * reopen.
 */
#include "engine/platform/Window.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Letterbox.h"

namespace engine {

// True means the system accepted the request, not that a page was loaded.
bool Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(std::string("SDL could not open the address: ") + SDL_GetError());
    return false;
}
namespace {

// A remembered place is used only while its middle is still on a screen (a monitor may be gone).
bool OnSomeDisplay(const WindowPlacement& p) {
    // With x = 1900 and width 540 the middle is at 2170, so on a lone 1920-wide screen the place
    // is refused although its left edge is still visible.
    SDL_Point middle{p.x + p.width / 2, p.y + p.height / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
    }
    return false;
}

// Called only in the Linux branch of ProbeDisplay, so other platforms would warn about an unused
// function. These drivers need no display server, hence no DISPLAY variable.
[[maybe_unused]] bool VirtualVideoDriver() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// Keycodes follow the keyboard layout, not the physical position: Key::W is the key that types w,
// wherever it sits. Other keys give an empty result.
std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_F3:
            return Key::F3;
        default:
            return std::nullopt;
    }
}

}  // namespace

DisplayStatus Window::ProbeDisplay() {
#if defined(__linux__)
    if (!VirtualVideoDriver() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return {false, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    }
#endif
    // SDL counts subsystem starts, so this start and the quit below leave video as it was, even
    // when a window is already open. The screen count must be read in between.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return {false, std::string("no display (") + SDL_GetError() + ")"};
    }
    bool any = SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!any) return {false, "no display (no screen attached)"};
    return {true, ""};
}

Window::~Window() {
    Close();
}

bool Window::Open(const WindowOptions& options, std::string* error) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start video (") + SDL_GetError() + ")";
        return false;
    }
    Uint32 flags =
        SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = options.width,
        height = options.height;
    if (const auto& p = options.placement) {
        width = p->width;
        height = p->height;
        // A refused position leaves the window centred, but the remembered size is kept either
        // way.
        if (OnSomeDisplay(*p)) x = p->x, y = p->y;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open a window (") + SDL_GetError() + ")";
        // Close does nothing without a window, so the video start has to be undone here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, WindowPlacement::MinSide, 160);
    logicalWidth_ = options.logicalWidth;
    logicalHeight_ = options.logicalHeight;
    events_.clear();
    // Must follow window creation and come before fullscreen, so that Placement has a real
    // windowed place from the start.
    RememberWindowedPlace();
    if (options.placement && options.placement->fullscreen) ToggleFullscreen();
    return true;
}

void Window::Close() {
    // Makes a second Close harmless: the destructor after an explicit Close does not stop video
    // twice.
    if (!window_) return;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ToggleFullscreen() {
    if (!window_) return;
    bool toFullscreen = !fullscreen();
    // Has to happen before the switch, because RememberWindowedPlace ignores a fullscreen window.
    // If the switch fails, nothing needs undoing: the state is read back from SDL's flags.
    if (toFullscreen) RememberWindowedPlace();
    if (SDL_SetWindowFullscreen(window_, toFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Window: cannot switch fullscreen (") + SDL_GetError() + ")");
}

bool Window::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

WindowPlacement Window::Placement() const {
    WindowPlacement p = windowed_;
    p.fullscreen = fullscreen();
    return p;
}

void Window::RememberWindowedPlace() {
    if (!window_ || fullscreen()) return;
    // Window managers place a new window by its frame, but report where its inside is: keep the frame's
    // corner, or the window would creep down by a title bar every run.
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    // With a 30-point title bar and the inside at y = 130, the stored y is 100.
    windowed_.x -= left;
    windowed_.y -= top;
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

// Example: a 540 x 960 window on a 1080 x 1920 screen has scale 0.5, so (270, 240) becomes (540,
// 480) from the top and (540, 1440) from the bottom. Points on the bars are not clamped and land
// outside the logical screen. Without a window the scale is 1 and only the flip remains.
Vec2 Window::WindowToScreen(Vec2 windowPoint) const {
    int w = logicalWidth_, h = logicalHeight_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    Vec2 logical = Letterbox::Fit(w, h, logicalWidth_, logicalHeight_).ToLogical(windowPoint);
    return {logical.x, static_cast<float>(logicalHeight_) - logical.y};
}

const std::vector<WindowEvent>& Window::PumpEvents() {
    events_.clear();
    if (!window_) return events_;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event);
    return events_;
}

void Window::Translate(const SDL_Event& event) {
    WindowEvent out;
    switch (event.type) {
        case SDL_QUIT:
            out.type = WindowEventType::Quit;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.type =
                event.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::MouseDown : WindowEventType::MouseUp;
            out.button = event.button.button;
            out.position =
                WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            out.type = WindowEventType::MouseMove;
            out.position =
                WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            out.type = WindowEventType::MouseWheel;
            float notches = static_cast<float>(event.wheel.y);
            // With flipped ("natural") scrolling SDL reports the opposite sign; negating gives the
            // same meaning on every system.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            out.wheel = notches;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            out.position = WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
            break;
        }
        case SDL_KEYDOWN:
            // Key repeats are excluded, or holding F11 would switch back and forth. The press that
            // toggles is not passed on, but its release still arrives as a KeyUp with an empty
            // key.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_F11 ||
                 (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
                ToggleFullscreen();
                return;
            }
            [[fallthrough]];
        case SDL_KEYUP:
            out.type = event.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
            out.key = KeyFromSdl(event.key.keysym.sym);
            out.repeat = event.key.repeat != 0;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.type = WindowEventType::FocusGained;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.type = WindowEventType::FocusLost;
                    break;
                // A minimised window, or a browser tab that is hidden, is a game in the background.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    out.type = WindowEventType::Hidden;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    out.type = WindowEventType::Shown;
                    break;
                // A move only updates the remembered place and produces no event.
                case SDL_WINDOWEVENT_MOVED:
                    RememberWindowedPlace();
                    return;
                // SDL sends this for every size change, including those made by the program such
                // as a fullscreen switch. The sizes are window points, not output pixels.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RememberWindowedPlace();
                    out.type = WindowEventType::Resized;
                    out.width = event.window.data1;
                    out.height = event.window.data2;
                    break;
                default:
                    return;
            }
            break;
        default:
            return;
    }
    // Reached only by translated events; the cases that return above add nothing to the list.
    events_.push_back(out);
}

}  // namespace engine
