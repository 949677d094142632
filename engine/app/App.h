#pragma once
// The program around a scene: applies the options, opens the window (or runs headless), feeds input
// and scripts, runs frames until told to stop, and writes the final screenshot.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/platform/WindowEvent.h"

namespace engine {

class Scene;

// What the program hands the engine at start: who it is and how it fills a scene.
struct AppHooks {
    std::string name = "app";  // the program's name: error lines and the user's data folder
    std::string title;         // the window's title (empty: the name)
    std::string defaultScene;  // resource path of the scene when --scene is not given
    std::string demoFolder;    // where the headless demo's screenshots go, for the line that says so
    int windowHeight = 960;    // window points; the width follows the screen's shape
    // Fills the fresh scene (the game loads its scene file and managers). False stops the run.
    std::function<bool(Scene&, const Options&)> loadScene;
    // Script text for the headless demo shown when no window can be opened.
    std::function<std::string(const Options&)> demoScript;
    // A headless run's stand-in for the window: the events of each frame, taken the window's way (tests).
    std::function<std::vector<WindowEvent>()> windowEvents;
};

class App {
  public:
    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Returns the exit status: 0 for a clean run, non-zero after printing a one-line reason.
    int Run(const AppHooks& hooks);

  private:
    struct State;
    // One frame of the loop; false once the run is over.
    bool Frame();
    // The end of the run: recording, screenshot, window place and settings saved; the exit status.
    int Finish();
    Options options_;
    std::unique_ptr<State> state_;
};

}  // namespace engine
