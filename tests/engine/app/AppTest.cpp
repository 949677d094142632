/*
 * Runs whole App instances in this process, all but the demo one headless, and checks what each
 * leaves behind: exit status, screenshots, saved preferences, folder names and random draws. A
 * test usually writes a timed script into a scratch folder, passes Options and a loadScene hook
 * that builds or spies on the scene, and reads the result once Run has returned. Hooks capture
 * test locals by reference, so those locals must outlive Run. The screen size is shared by the
 * process, which is why tests put 1080 by 1920 back after a run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../prefs/TempFolder.h"
#include "engine/app/App.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

Options HeadlessRun(const test::TempFolder& folder, const std::string& script) {
    // The temporary stream is closed at the end of this statement, so the script is on disk before
    // an App opens it.
    std::ofstream(folder / "run.txt") << script;
    Options options;
    options.headless = true;
    // Caps the run so that a script without a quit still ends; commands meant to run must be timed
    // to fall inside it.
    options.frames = 60;
    options.screenWidth = 270;
    options.screenHeight = 480;
    // Script and save data share the scratch folder, so a test can reopen the preferences there
    // after the run.
    options.dataDir = folder.path().string();
    options.script = (folder / "run.txt").string();
    return options;
}

AppHooks CameraOnly() {
    AppHooks hooks;
    hooks.loadScene = [](Scene& scene, const Options&) {
        SceneObject* cam = scene.CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        return true;
    };
    return hooks;
}

TEST(App, ScriptScreenshotsAndTheFinalScreenshotAreWritten) {
    test::TempFolder folder;
    // The two pictures are asked for in different ways: one by a script command partway through,
    // the other by an option at the end.
    Options options = HeadlessRun(folder, "at 0.2 screenshot " + (folder / "mid.png").string() + "\n");
    options.screenshot = (folder / "end.png").string();
    EXPECT_EQ(App(options).Run(CameraOnly()), 0);
    for (const char* name : {"mid.png", "end.png"}) {
        Image shot;
        // A missing or undecodable file ends the test here, before the size of an empty image is
        // compared.
        ASSERT_TRUE(ImageIO::LoadPng((folder / name).string(), shot)) << name;
        EXPECT_EQ(shot.width(), 270);
        EXPECT_EQ(shot.height(), 480);
    }
    Screen::SetSize(1080, 1920);
}

TEST(App, ABadScriptLineStopsTheRunBeforeItStarts) {
    test::TempFolder folder;
    // The first line is valid and the second is not. The scene must not load even so, which means
    // the whole script is checked before anything in it runs.
    Options options = HeadlessRun(folder, "at 0 tap 1 2\nat 1 fling\n");
    bool loaded = false;
    AppHooks hooks;
    // The assignment is also the return value, so the hook would report success if it were called.
    hooks.loadScene = [&](Scene&, const Options&) { return loaded = true; };
    EXPECT_NE(App(options).Run(hooks), 0);
    EXPECT_FALSE(loaded);
    Screen::SetSize(1080, 1920);
}

TEST(App, QuitFromTheScriptEndsTheRunCleanlyAndSaves) {
    test::TempFolder folder;
    Options options = HeadlessRun(folder, "at 0.1 quit\n");
    options.frames = -1;  // only the script ends it
    AppHooks hooks;
    hooks.loadScene = [](Scene&, const Options&) {
        // Nothing here calls Save, so the value can reach the disk only if the ending run writes
        // it.
        PreferenceStore::Current().SetInt("LastLevelKey", 7);
        return true;
    };
    EXPECT_EQ(App(options).Run(hooks), 0);
    // A second store opened on the folder reads what was written, not what the run held in memory.
    EXPECT_EQ(PreferenceStore(folder.path()).GetInt("LastLevelKey"), 7);
    Screen::SetSize(1080, 1920);
}

// The first numbers a launch draws (the gacha's first spin, the day's items): different on every launch,
// the same for every launch that names its seed.
std::vector<int> FirstDraws(std::optional<uint32_t> seed) {
    test::TempFolder folder;
    Options options = HeadlessRun(folder, "");
    // One frame is enough, since the numbers are drawn while the scene loads.
    options.frames = 1;
    options.seed = seed;
    std::vector<int> draws;
    AppHooks hooks;
    hooks.loadScene = [&draws](Scene&, const Options&) {
        // Four draws over a span of about 2^30 values make it very unlikely that two different
        // sequences match by chance.
        for (int i = 0; i < 4; ++i) draws.push_back(Random::Range(0, 1 << 30));
        return true;
    };
    EXPECT_EQ(App(options).Run(hooks), 0);
    Screen::SetSize(1080, 1920);
    return draws;
}

TEST(App, EachLaunchDrawsItsOwnNumbersUnlessASeedIsGiven) {
    EXPECT_NE(FirstDraws(std::nullopt), FirstDraws(std::nullopt));
    EXPECT_NE(FirstDraws(std::nullopt), FirstDraws(12345u)) << "not the old fixed seed either";
    EXPECT_EQ(FirstDraws(7u), FirstDraws(7u));
    EXPECT_NE(FirstDraws(7u), FirstDraws(8u));
}

// A command that fails when it runs is logged and the run goes on, but the run then ends non-zero so a
// script can be trusted in a test.
struct FailingCommand {
    const char* name;
    std::string command;  // "{}" stands for the scratch folder
    bool fails;
};

class ScriptCommandAtRunTime : public testing::TestWithParam<FailingCommand> {};

TEST_P(ScriptCommandAtRunTime, FailsTheRunAtItsEndAndTheRunGoesOn) {
    test::TempFolder folder;
    // A path below a plain file, such as file.txt/shot.png, cannot be created even by a user with
    // full permissions, so that write fails on any machine.
    test::WriteText(folder / "file.txt", "not a folder");
    std::string command = GetParam().command;
    // Replaces the first "{}" only; a command with two would keep the second as it stands.
    if (size_t at = command.find("{}"); at != std::string::npos)
        command.replace(at, 2, folder.path().string());
    // The screenshot at 0.3 comes after the command under test at 0.1, so its file shows that the
    // script was still being followed.
    Options options = HeadlessRun(
        folder, "at 0.1 " + command + "\nat 0.3 screenshot " + (folder / "after.png").string() + "\n");
    AppHooks hooks = CameraOnly();
    // Copied out before the hook is replaced and then captured by value. A lambda that called
    // hooks.loadScene through a reference would call itself without end.
    auto camera = hooks.loadScene;
    hooks.loadScene = [camera](Scene& scene, const Options& o) {
        // Gives "button Menu" an object that exists but is inactive, a different failure from
        // "Nowhere/Play", which names nothing in the scene.
        scene.CreateObject("Menu")->SetActive(false);
        return camera(scene, o);
    };
    const int status = App(options).Run(hooks);
    EXPECT_EQ(status != 0, GetParam().fails) << command;
    EXPECT_TRUE(std::filesystem::exists(folder / "after.png")) << "the run went on after the failure";
    Screen::SetSize(1080, 1920);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Commands, ScriptCommandAtRunTime,
                         testing::Values(FailingCommand{"UnknownButton", "button Nowhere/Play", true},
                                         FailingCommand{"InactiveButton", "button Menu", true},
                                         FailingCommand{"UnwritableScreenshot",
                                                        "screenshot {}/file.txt/shot.png", true},
                                         FailingCommand{"WrittenScreenshot", "screenshot {}/shot.png", false},
                                         FailingCommand{"LogLine", "log all is well", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // A null value unsets the variable. The old value is copied into a string because setenv may
    // invalidate the pointer getenv returned; the name is kept as a bare pointer and must outlive
    // this object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was absent before is removed again, not left behind as an empty one.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(App, WithoutADisplayTheDemoRunsOnAThrowAwayDataFolder) {
    test::TempFolder home;
    ScopedEnv data("XDG_DATA_HOME", home.path().c_str());
    // With all three unset, neither a display nor a forced video driver from the surrounding
    // session can change how this run starts. Headless is left off on purpose for the same test.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    Options options;
    options.screenWidth = 270;
    options.screenHeight = 480;
    std::string demoData;
    AppHooks hooks;
    hooks.demoScript = [](const Options&) { return std::string("at 0.1 quit\n"); };
    hooks.loadScene = [&](Scene&, const Options& o) {
        // Taken from the options the hook receives, since the test's own copy never names a data
        // folder.
        demoData = o.dataDir;
        PreferenceStore::Current().SetInt("FirstOpenKey", 0);
        return true;
    };
    EXPECT_EQ(App(options).Run(hooks), 0);
    // Needed before the next check: an empty path does not exist either, so that check would pass
    // even if the hook had never run.
    ASSERT_FALSE(demoData.empty());
    EXPECT_FALSE(std::filesystem::exists(demoData)) << "the demo's folder goes with it";
    EXPECT_FALSE(std::filesystem::exists(home / "ragfling")) << "the player's folder is not touched";
    Screen::SetSize(1080, 1920);
}

// The engine knows no program: the user's data and cache folders take the name the program gives.
TEST(App, TheUsersDataAndCacheFoldersAreNamedAfterTheProgram) {
    test::TempFolder home;
    // No dataDir is set in this test, so the folders have to come from these two variables and the
    // program's name.
    ScopedEnv data("XDG_DATA_HOME", (home / "data").c_str()),
        cache("XDG_CACHE_HOME", (home / "cache").c_str());
    Options options;
    options.headless = true;
    options.frames = 1;
    options.screenWidth = 270;
    options.screenHeight = 480;
    AppHooks hooks;
    hooks.name = "someapp";
    std::string dataPath, cachePath;
    hooks.loadScene = [&](Scene&, const Options&) {
        dataPath = Application::persistentDataPath();
        cachePath = Application::temporaryCachePath();
        return true;
    };
    EXPECT_EQ(App(options).Run(hooks), 0);
    EXPECT_EQ(std::filesystem::path(dataPath), home / "data" / "someapp");
    EXPECT_EQ(std::filesystem::path(cachePath), home / "cache" / "someapp");
    Screen::SetSize(1080, 1920);
}

}  // namespace
