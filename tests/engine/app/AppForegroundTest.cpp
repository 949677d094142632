// What of the window's comings and goings reaches the outside services as the app going to the background
// and back: a minimised or hidden window does; a window that only loses the keyboard to another does not.
// The events come through the app's own event path from a stand-in, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "../prefs/TempFolder.h"
#include "engine/app/App.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/SdkSystem.h"

using namespace engine;

namespace {

WindowEvent Event(WindowEventType type) {
    WindowEvent e;
    e.type = type;
    return e;
}

// Runs the events, one list a frame, and returns what the services were told, in order.
std::vector<bool> Told(const std::vector<std::vector<WindowEvent>>& frames) {
    test::TempFolder data;
    std::vector<bool> told;
    size_t frame = 0;
    AppHooks hooks;
    hooks.loadScene = [&told](Scene& scene, const Options&) {
        scene.System<sdk::SdkSystem>().focusChanged.Connect(
            [&told](bool foreground) { told.push_back(foreground); });
        return true;
    };
    hooks.windowEvents = [&] { return frame < frames.size() ? frames[frame++] : std::vector<WindowEvent>{}; };
    Options options;
    options.headless = true;
    options.frames = static_cast<int>(frames.size()) + 2;
    options.screenWidth = 270;
    options.screenHeight = 480;
    options.dataDir = data.path().string();
    App app(options);
    EXPECT_EQ(app.Run(hooks), 0);
    Screen::SetSize(1080, 1920);
    return told;
}

TEST(AppForeground, AWindowThatOnlyLosesTheKeyboardStaysInTheForeground) {
    EXPECT_TRUE(Told({{Event(WindowEventType::FocusLost)},
                      {},
                      {Event(WindowEventType::FocusGained)},
                      {Event(WindowEventType::FocusLost)},
                      {Event(WindowEventType::FocusGained)}})
                    .empty());
}

TEST(AppForeground, AMinimisedWindowGoesToTheBackgroundAndComesBackOnceEach) {
    // The keyboard goes with the minimising and comes back before the window shows; the window system may
    // say "shown" twice (restored, then exposed).
    const std::vector<bool> told = Told({{Event(WindowEventType::FocusLost), Event(WindowEventType::Hidden)},
                                         {},
                                         {Event(WindowEventType::FocusGained)},
                                         {Event(WindowEventType::Shown), Event(WindowEventType::Shown)},
                                         {Event(WindowEventType::Hidden)},
                                         {Event(WindowEventType::Shown)}});
    EXPECT_EQ(told, (std::vector<bool>{false, true, false, true}));
}

TEST(AppForeground, AWindowShownAtStartIsNoReturnFromTheBackground) {
    EXPECT_TRUE(Told({{Event(WindowEventType::Shown), Event(WindowEventType::FocusGained)}}).empty());
}

}  // namespace
