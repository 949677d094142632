#include "engine/platform/Window.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Letterbox.h"

namespace engine {
namespace {

bool VirtualVideoDriver() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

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
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    logicalWidth_ = options.logicalWidth;
    logicalHeight_ = options.logicalHeight;
    events_.clear();
    return true;
}

void Window::Close() {
    if (!window_) return;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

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
        case SDL_KEYDOWN:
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
                case SDL_WINDOWEVENT_SIZE_CHANGED:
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
    events_.push_back(out);
}

}  // namespace engine
