/*
 * Drives a real window by pushing hand-made SDL events into SDL's queue and checking what
 * PumpEvents() makes of them. The fixture opens a window of 540x960 points showing a 1080x1920
 * logical picture, so one point is two logical pixels. Positions come back with y counted upwards
 * from the bottom, keys as engine codes, and the fullscreen shortcuts are acted on by the window
 * itself. Tests skip themselves where the video driver can't do what they need.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A real window on SDL's invisible "dummy" video driver, so the test needs no display.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The hint has to be set before Open(), because SDL picks its video driver when the video
        // subsystem starts.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string error;
        // Skipping here keeps the test body from running, but gtest still calls TearDown(), so
        // Close() also runs on a window that failed to open.
        if (!window.Open({"test", 1080, 1920, 540, 960, true, std::nullopt}, &error)) GTEST_SKIP() << error;
    }
    void TearDown() override {
        // The window goes before SDL_Quit(), which shuts down the video subsystem the window lives
        // in.
        window.Close();
        SDL_Quit();
    }

    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates must go into the member that belongs to the
        // event type: motion for moves, button for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        SDL_PushEvent(&e);
    }

    Window window;
};

}  // namespace

TEST_F(WindowTest, MousePositionsArriveInLogicalPixelsFromTheBottomLeft) {
    // Worked through: x is 270 * 2 = 540, and y is 1920 - 480 * 2 = 960, the centre of the
    // picture.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    PushMouse(SDL_MOUSEMOTION, 0, 0);
    PushMouse(SDL_MOUSEBUTTONUP, 540, 960);
    const std::vector<WindowEvent>& events = window.PumpEvents();
    // The queue may also deliver events the test didn't push, so only the mouse events are
    // compared, in the order they were pushed.
    std::vector<WindowEvent> mouse;
    for (const WindowEvent& e : events)
        if (e.type == WindowEventType::MouseDown || e.type == WindowEventType::MouseMove ||
            e.type == WindowEventType::MouseUp)
            mouse.push_back(e);
    ASSERT_EQ(mouse.size(), 3u);
    EXPECT_EQ(mouse[0].type, WindowEventType::MouseDown);
    EXPECT_EQ(mouse[0].button, 1);
    EXPECT_EQ(mouse[0].position, (Vec2{540, 960}));
    EXPECT_EQ(mouse[1].type, WindowEventType::MouseMove);
    EXPECT_EQ(mouse[1].position, (Vec2{0, 1920}));  // window top-left is the screen's top-left
    EXPECT_EQ(mouse[2].type, WindowEventType::MouseUp);
    EXPECT_EQ(mouse[2].position, (Vec2{1080, 0}));
    EXPECT_TRUE(window.PumpEvents().empty() ||
                window.PumpEvents().front().type != WindowEventType::MouseDown);
}

TEST_F(WindowTest, LetterboxedWindowsConvertThroughTheBars) {
    // The scale is the smaller of 1000 / 1080 and 960 / 1920, so 0.5. The picture is then 540
    // points wide, which leaves (1000 - 540) / 2 = 230 on either side.
    SDL_SetWindowSize(window.handle(), 1000, 960);
    int w = 0, h = 0;
    SDL_GetWindowSize(window.handle(), &w, &h);
    if (w != 1000) GTEST_SKIP() << "the video driver ignores resizing";
    // Scale 0.5, bars of 230 points on each side.
    EXPECT_EQ(window.WindowToScreen({230, 0}), (Vec2{0, 1920}));
    // The left bar is taken off before scaling: (500 - 230) / 0.5 = 540. Vertically there is no
    // bar, so 1920 - 480 / 0.5 = 960.
    EXPECT_EQ(window.WindowToScreen({500, 480}), (Vec2{540, 960}));
}

TEST_F(WindowTest, KeysAndQuitAreReported) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&key);
    // SDL_PushEvent() copies the event into the queue, so the same struct can be reused for the
    // release.
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<WindowEvent> events = window.PumpEvents();
    std::vector<WindowEvent> wanted;
    for (const WindowEvent& e : events)
        if (e.type == WindowEventType::KeyDown || e.type == WindowEventType::KeyUp ||
            e.type == WindowEventType::Quit)
            wanted.push_back(e);
    ASSERT_EQ(wanted.size(), 3u);
    EXPECT_EQ(wanted[0].type, WindowEventType::KeyDown);
    EXPECT_EQ(wanted[0].key, Key::Left);
    EXPECT_EQ(wanted[1].type, WindowEventType::KeyUp);
    EXPECT_EQ(wanted[1].key, Key::A);
    EXPECT_EQ(wanted[2].type, WindowEventType::Quit);
}

TEST(WindowProbe, NoDisplayVariablesMeansNoDisplay) {
    // Only meaningful where the variables decide; the probe must then give a reason, not crash.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // With one of these set, the probe might find a display, or a driver that needs none, and the
    // expectations below would not hold.
    if (display || wayland || driver) GTEST_SKIP() << "a display may be present";
    DisplayStatus status = Window::ProbeDisplay();
    EXPECT_FALSE(status.available);
    EXPECT_NE(status.reason.find("no display"), std::string::npos);
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreenAndKeepTheWindowedPlace) {
    // Taken before going fullscreen, to compare with what Placement() reports during it.
    WindowPlacement windowed = window.Placement();
    auto press = [](SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    press(SDLK_F11, KMOD_NONE);
    // The shortcut is used up by the window: F11 must not reach the game as a key press.
    for (const WindowEvent& e : window.PumpEvents()) EXPECT_NE(e.type, WindowEventType::KeyDown);
    if (!window.fullscreen()) GTEST_SKIP() << "the video driver has no fullscreen";
    EXPECT_TRUE(window.Placement().fullscreen);
    // While fullscreen, the placement still gives the windowed size, not the size of the screen.
    EXPECT_EQ(window.Placement().width, windowed.width);
    EXPECT_EQ(window.Placement().height, windowed.height);
    press(SDLK_RETURN, KMOD_LALT);
    // The toggle happens while events are pumped, so the state can be checked only after this
    // call.
    window.PumpEvents();
    EXPECT_FALSE(window.fullscreen());
    press(SDLK_RETURN, KMOD_NONE);  // a plain Enter is the game's
    bool reported = false;
    for (const WindowEvent& e : window.PumpEvents()) reported |= e.type == WindowEventType::KeyDown;
    EXPECT_TRUE(reported);
    EXPECT_FALSE(window.fullscreen());
}
