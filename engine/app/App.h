#pragma once
// The program around a scene: applies the options, opens the window (or runs headless), feeds input
// and scripts, runs frames until told to stop, and writes the final screenshot.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"

namespace engine {

class Scene;

struct AppHooks {
    // Fills the fresh scene (the game loads its scene file and managers). False stops the run.
    std::function<bool(Scene&, const Options&)> loadScene;
    // Script text for the headless demo shown when no window can be opened.
    std::function<std::string(const Options&)> demoScript;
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
    Options options_;
    std::unique_ptr<State> state_;
};

}  // namespace engine
