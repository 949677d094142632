#include "engine/app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "engine/app/ForegroundTracker.h"
#include "engine/app/SessionRecorder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ScratchFolder.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PreferenceFlushSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/PhysicsDebugView.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/sdk/Sandbox.h"
#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/ui/PressButton.h"

namespace engine {

struct App::State {
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlBackend> screen;
    std::optional<ScriptPlayer> script;
    std::optional<ScratchFolder> demoData;  // the demo's own data folder, removed at the end
    SessionRecorder recorder;
    std::function<std::vector<WindowEvent>()> windowEvents;  // a headless run's stand-in for the window
    std::filesystem::path dataDir;
    AppHooks hooks;
    bool demo = false;  // the headless demo shown for want of a display
    int exitStatus = 0;

    // The frame loop's own state.
    using Clock = std::chrono::steady_clock;
    Clock::time_point last;
    long frame = 0;
    double runTime = 0;
    bool debugView = false;  // F3 in the window shows the physics shapes
    ForegroundTracker foreground;

    void HandleWindowEvent(const WindowEvent& e);
};

namespace {

// Run sets this before its first possible failure, since Fail is given only the reason.
std::string programName = "app";  // for the error lines of the running app

constexpr const char* kWindowPlacementFile = "window.json";
constexpr std::chrono::milliseconds kBackgroundPoll{50};

// Returns the exit status, so that a failing step in Run can report and leave in one statement.
int Fail(const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), reason.c_str());
    return 2;
}

}  // namespace

App::App(Options options) : options_(std::move(options)), state_(std::make_unique<State>()) {}

App::~App() {
    if (!state_) return;  // handed to the browser's frames
    State& s = *state_;
    if (s.scene) s.scene->System<RenderSystem>().SetScreen(nullptr);
    s.scene.reset();
    s.screen.reset();
    s.window.reset();
    PreferenceStore::SetCurrent(nullptr);
    s.prefs.reset();
    AudioDevice::SetCurrent(nullptr);
    s.demoData.reset();
}

int App::Run(const AppHooks& hooks) {
    State& s = *state_;
    Options& o = options_;
    Log::SetLevel(o.logLevel);
    programName = hooks.name;
    if (o.scene.empty()) o.scene = hooks.defaultScene;
    if (!o.log.empty() && !Log::SetFile(o.log)) return Fail("cannot write the log file " + o.log);
    // Every launch draws its own numbers (the gacha, the daily items, the offers, the bots) unless --seed
    // asks for a run that repeats; a recording stores the seed it used and a replay takes it from there.
    uint32_t seed = o.seed ? *o.seed : Random::EntropySeed();
    Random::SetSeed(seed);
    Screen::SetSize(o.screenWidth, o.screenHeight);

    // Without a display the program still shows something: a short headless demo.
    bool demo = false;
    if (!o.headless) {
        DisplayStatus display = Window::ProbeDisplay();
        if (!display.available) {
            std::printf("%s: %s; running the headless demo instead\n", hooks.name.c_str(),
                        display.reason.c_str());
            o.headless = demo = true;
        }
    }
    Application::SetHeadless(o.headless);

    // The demo is a first start that leaves no trace: the player's own progress is never touched.
    if (demo && o.dataDir.empty()) {
        s.demoData.emplace(hooks.name + "-demo");
        if (!s.demoData->made()) return Fail("cannot make a data folder for the demo");
        o.dataDir = s.demoData->path().string();
    }
    std::string scriptText;
    if (demo && hooks.demoScript) scriptText = hooks.demoScript(o);
    if (!o.script.empty() || !scriptText.empty()) {
        std::string error;
        std::optional<Script> script =
            scriptText.empty() ? Script::Load(o.script, error) : Script::Parse(scriptText, error);
        if (!script) return Fail(error);
        // A recorded session fixes its own seed and screen, so the replay starts where the recording did.
        if (script->seed) {
            seed = *script->seed;
            Random::SetSeed(seed);
        }
        if (script->screenWidth > 0) {
            o.screenWidth = script->screenWidth;
            o.screenHeight = script->screenHeight;
            Screen::SetSize(o.screenWidth, o.screenHeight);
        }
        ScriptActions actions;
        actions.quit = [] { Application::Quit(); };
        actions.screenshot = [&s](const std::string& file) {
            s.scene->System<RenderSystem>().RequestCapture(file);
        };
        actions.pressButton = [&s](const std::string& path) { return PressButton(*s.scene, path); };
        s.script.emplace(std::move(*script), std::move(actions));
    }

    if (!o.record.empty()) {
        if (!s.recorder.Open(o.record, hooks.name, seed, o.screenWidth, o.screenHeight))
            return Fail("cannot write the recording " + o.record);
    }

    if (!o.sandbox.empty() && !sdk::Sandbox::Load(o.sandbox))
        return Fail("cannot use the sandbox file " + o.sandbox);

    std::filesystem::path dataDir =
        o.dataDir.empty() ? PreferenceStore::DefaultDataDir(hooks.name) : std::filesystem::path(o.dataDir);
    s.dataDir = dataDir;
    s.windowEvents = hooks.windowEvents;
    s.prefs = std::make_unique<PreferenceStore>(dataDir);
    PreferenceStore::SetCurrent(s.prefs.get());
    Application::SetPersistentDataPath(dataDir.string());
    // The user's cache folder, named like the data folder after the program, unless a data folder was named
    // (which then holds its own cache).
    if (o.dataDir.empty()) {
        const char* cacheHome = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        if (cacheHome && *cacheHome)
            Application::SetTemporaryCachePath((std::filesystem::path(cacheHome) / hooks.name).string());
        else if (home && *home)
            Application::SetTemporaryCachePath(
                (std::filesystem::path(home) / ".cache" / hooks.name).string());
    }
    AudioDevice::SetCurrent(AudioDevice::Open(o.headless ? AudioBackend::Recording : AudioBackend::Mixer));

    if (!o.headless) {
        s.window = std::make_unique<Window>();
        std::string error;
        WindowOptions windowOptions;
        windowOptions.title = hooks.title.empty() ? hooks.name : hooks.title;
        windowOptions.logicalWidth = o.screenWidth;
        windowOptions.logicalHeight = o.screenHeight;
        windowOptions.height = hooks.windowHeight;
        windowOptions.width = std::max(90, hooks.windowHeight * o.screenWidth / o.screenHeight);
        windowOptions.placement = WindowPlacement::Load(dataDir / kWindowPlacementFile);
        if (!s.window->Open(windowOptions, &error)) return Fail(error);
        // Store and web pages go to the system's browser from a window, never from a test or headless run.
        sdk::UrlOpener::SetSystemOpener(&Window::OpenUrl);
    }

    s.scene = std::make_unique<Scene>();
    Scene& scene = *s.scene;
    scene.System<PreferenceFlushSystem>();
    scene.System<InputSystem>();
    RenderSystem& render = scene.System<RenderSystem>();
    scene.System<sdk::SdkSystem>();
    if (s.window) {
        std::string error;
        s.screen = SdlBackend::Create(s.window->handle(), o.screenWidth, o.screenHeight, true, &error);
        if (!s.screen) return Fail(error);
        render.SetScreen(s.screen.get());
    }
    if (hooks.loadScene && !hooks.loadScene(scene, o))
        return Fail("the scene " + o.scene + " could not be loaded");

    Application::ResetQuit();
    s.last = State::Clock::now();
    s.hooks = hooks;
    s.demo = demo;
    // A browser calls the frames after this call has returned (and its caller's App is gone): there they
    // run on an App of their own that lasts as long as the page.
    App* runner = this;
    if constexpr (FrameLoop::kBrowser) {
        runner = new App(options_);
        runner->state_ = std::move(state_);
    }
    FrameLoop::Run([runner] { return runner->Frame(); },
                   [runner] { runner->state_->exitStatus = runner->Finish(); });
    return state_ ? state_->exitStatus : 0;
}

void App::State::HandleWindowEvent(const WindowEvent& e) {
    recorder.Record(e, runTime);
    InputSystem& input = scene->System<InputSystem>();
    switch (e.type) {
        case WindowEventType::Quit:
            Application::Quit();
            break;
        case WindowEventType::MouseDown:
            if (e.button == 1) input.QueuePointerDown(e.position);
            break;
        case WindowEventType::MouseUp:
            if (e.button == 1) input.QueuePointerUp(e.position);
            break;
        case WindowEventType::MouseMove:
            input.QueuePointerMove(e.position);
            break;
        case WindowEventType::MouseWheel:
            if (e.wheel != 0) input.QueueScroll(e.position, e.wheel);
            break;
        case WindowEventType::Hidden:
        case WindowEventType::Shown:
            if (std::optional<bool> news = foreground.Take(e.type))
                scene->System<sdk::SdkSystem>().NotifyFocus(*news);
            break;
        case WindowEventType::KeyDown:
            if (e.key == Key::F3 && !e.repeat) {
                debugView = !debugView;
                PhysicsDebugView::SetEnabled(*scene, debugView);
            }
            [[fallthrough]];
        case WindowEventType::KeyUp:
            if (e.key && !e.repeat) input.QueueKey(*e.key, e.type == WindowEventType::KeyDown);
            break;
        default:
            break;
    }
}

bool App::Frame() {
    State& s = *state_;
    const Options& o = options_;
    using Clock = State::Clock;
    if (o.frames >= 0 && s.frame >= o.frames) return false;
    if (o.seconds >= 0 && s.runTime >= o.seconds - 1e-9) return false;
    std::vector<WindowEvent> events;
    if (s.window)
        events = s.window->PumpEvents();
    else if (s.windowEvents)
        events = s.windowEvents();
    for (const WindowEvent& e : events) s.HandleWindowEvent(e);
    // A game in the background stands still, as a phone app does: no frames until it is back. A browser
    // keeps calling while its tab is hidden (or not at all): those calls only look for the way back.
    if (s.window && !s.foreground.foreground() && !Application::quitRequested()) {
        s.last = Clock::now();
        if constexpr (FrameLoop::kBrowser) return true;
        while (!s.foreground.foreground() && !Application::quitRequested()) {
            std::this_thread::sleep_for(kBackgroundPoll);
            for (const WindowEvent& e : s.window->PumpEvents()) s.HandleWindowEvent(e);
        }
        s.last = Clock::now();
    }
    if (s.script) s.script->Advance(s.runTime, s.scene->System<InputSystem>());
    if (Application::quitRequested()) return false;

    // A recorded session steps the fixed frame, so its replay runs the very same frames.
    const double fixedFrame = 1.0 / 60.0;
    double dt = fixedFrame;
    if (s.window && !s.recorder.open()) {
        auto now = Clock::now();
        dt = std::chrono::duration<double>(now - s.last).count();
        s.last = now;
        if (s.frame == 0) dt = fixedFrame;
    }
    s.scene->RunFrame(dt);
    s.runTime += dt;
    ++s.frame;
    if (Application::quitRequested()) return false;

    // The window paces itself to the target frame rate; headless runs go as fast as they can, and a
    // browser calls at its display's pace.
    if (!FrameLoop::kBrowser && s.window && Application::targetFrameRate() > 0)
        std::this_thread::sleep_until(
            s.last + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(1.0 / Application::targetFrameRate())));
    return true;
}

int App::Finish() {
    State& s = *state_;
    const AppHooks& hooks = s.hooks;
    const bool demo = s.demo;
    const Options& o = options_;
    RenderSystem& render = s.scene->System<RenderSystem>();
    const std::filesystem::path dataDir = s.dataDir;
    sdk::UrlOpener::SetSystemOpener({});
    if (!s.recorder.Close(s.runTime)) return Fail("cannot write the recording " + o.record);
    if (!o.screenshot.empty() && !render.SaveImage(o.screenshot))
        return Fail("cannot write the screenshot " + o.screenshot);
    if (s.window && !s.window->Placement().Save(dataDir / kWindowPlacementFile))
        Log::Warning("Window: cannot remember the window's place in " + dataDir.string());
    if (demo && !hooks.demoFolder.empty())
        std::printf("%s: demo screenshots are in %s/\n", hooks.name.c_str(), hooks.demoFolder.c_str());
    if (!s.prefs->FlushIfDirty()) return Fail("cannot save the settings in " + dataDir.string());
    // A script is trusted only when every command did what it said; the errors above name each failure.
    const int failed = (s.script ? s.script->failures() : 0) + render.failedCaptures();
    if (failed > 0) return Fail(std::to_string(failed) + " command(s) failed during the run");
    return 0;
}

}  // namespace engine
