#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../prefs/TempFolder.h"
#include "engine/app/App.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

Options HeadlessRun(const test::TempFolder& folder, const std::string& script) {
    std::ofstream(folder / "run.txt") << script;
    Options options;
    options.headless = true;
    options.frames = 60;
    options.screenWidth = 270;
    options.screenHeight = 480;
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
    Options options = HeadlessRun(folder, "at 0.2 screenshot " + (folder / "mid.png").string() + "\n");
    options.screenshot = (folder / "end.png").string();
    EXPECT_EQ(App(options).Run(CameraOnly()), 0);
    for (const char* name : {"mid.png", "end.png"}) {
        Image shot;
        ASSERT_TRUE(ImageIO::LoadPng((folder / name).string(), shot)) << name;
        EXPECT_EQ(shot.width(), 270);
        EXPECT_EQ(shot.height(), 480);
    }
    Screen::SetSize(1080, 1920);
}

TEST(App, ABadScriptLineStopsTheRunBeforeItStarts) {
    test::TempFolder folder;
    Options options = HeadlessRun(folder, "at 0 tap 1 2\nat 1 fling\n");
    bool loaded = false;
    AppHooks hooks;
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
        PreferenceStore::Current().SetInt("LastLevelKey", 7);
        return true;
    };
    EXPECT_EQ(App(options).Run(hooks), 0);
    EXPECT_EQ(PreferenceStore(folder.path()).GetInt("LastLevelKey"), 7);
    Screen::SetSize(1080, 1920);
}

}  // namespace
