/*
 * Runs a whole headless App from a script file and checks that scripted button presses obey what
 * covers the button. The loadScene hook builds a canvas with a free button and a covered one, the
 * script presses both by path, and the click counters, exit code and captured log tell what
 * happened.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../prefs/TempFolder.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

using namespace engine;

namespace {

// The script's button verb presses through the ray cast: a visible button clicks, a covered one does not.
TEST(ScriptButton, PressesNamedButtonsTheWayAFingerWould) {
    test::TempFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before Run reads it.
    std::ofstream(folder / "run.txt") << "at 0.05 button Canvas/Ok\nat 0.1 button Canvas/Covered\n";
    Options options;
    options.headless = true;
    options.frames = 20;
    options.dataDir = folder.path().string();
    options.script = (folder / "run.txt").string();

    int ok = 0, covered = 0;
    AppHooks hooks;
    hooks.loadScene = [&](Scene& scene, const Options&) {
        SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        auto button = [&](const char* name, Vec2 at, int& clicks) {
            SceneObject* o = scene.CreateObject(name, canvas->transform());
            o->AddComponent<RectTransform>()->SetPlacement({0, 0}, {0, 0}, at, {300, 120});
            o->AddComponent<UiImage>();
            // The listener refers to the counter passed in, a local of the test that outlives the
            // run, and not to anything local to the hook.
            o->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        };
        button("Ok", {300, 300}, ok);
        button("Covered", {700, 300}, covered);
        SceneObject* cover = scene.CreateObject("Cover", canvas->transform());
        // Created after the buttons, so it lies on top. It spans x 500 to 900, hiding the whole of
        // Covered (550 to 850) and stopping short of Ok, which ends at 450.
        cover->AddComponent<RectTransform>()->SetPlacement({0, 0}, {0, 0}, {700, 300}, {400, 400});
        cover->AddComponent<UiImage>();
        return true;
    };
    LogCapture log;
    EXPECT_NE(App(options).Run(hooks), 0) << "the refused press fails the run";
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(covered, 0);
    EXPECT_TRUE(log.Contains("cannot press button 'Canvas/Covered': 'Canvas/Cover' covers it"));
    // The screen size is global, so it is put back for the tests that follow.
    Screen::SetSize(1080, 1920);
}

}  // namespace
