// A window session recorded with --record replays headless with --script to the same end: the same save
// and the same final body transforms. The window's events come through the app's own event path from a
// stand-in, frame by frame, as a player's would.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../prefs/TempFolder.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Throws its box toward where the pointer lets go, by a random amount, and keeps score in the settings.
class Thrower : public Component {
  public:
    // Kept from the press to the release, which may be many frames later. Update handles the press
    // first, so a press and release seen in the same Update still measure from the new press.
    Vec2 pressedAt;
    void Update() override {
        PreferenceStore& prefs = PreferenceStore::Current();
        if (Input::PointerDown()) pressedAt = Input::PointerPosition();
        if (Input::PointerUp()) {
            Vec2 pull = Input::PointerPosition() - pressedAt;
            // The factor lies between 0.02 and 0.04, so a pull 100 long gives an impulse of 2 to
            // 4. Each throw uses up a random number, so a replay with another seed, or with one
            // draw more or less, ends elsewhere.
            gameObject()->GetComponent<RigidBody2D>()->AddForce(pull * (0.02f + Random::Range(0.f, 0.02f)),
                                                                ForceMode2D::Impulse);
            // All the boxes add to the same key: with three boxes, one release raises it by 3.
            prefs.SetInt("Throws", prefs.GetInt("Throws") + 1);
        }
        if (Input::KeyDown(Key::Space)) {
            gameObject()->GetComponent<RigidBody2D>()->AddForce({0, 4}, ForceMode2D::Impulse);
            prefs.SetInt("Jumps", prefs.GetInt("Jumps") + 1);
        }
    }
};

// What is compared between a recorded run and its replay. The status stays -1 until Run has
// returned one.
struct Ending {
    int status = -1;
    // Three floats a box, in the order the scene lists them, so two runs compare equal only if
    // that order is the same too.
    std::vector<float> transforms;  // x, y, rotation of every box
    int throws = 0, jumps = 0;
};

// Builds the same small world for recording and replay. The hook writes the loaded scene through
// the caller's pointer, which must therefore outlive the run; it stays null if the run stops
// before loading.
AppHooks Playground(Scene*& seen) {
    AppHooks hooks;
    hooks.name = "recorder";
    hooks.loadScene = [&seen](Scene& scene, const Options&) {
        seen = &scene;
        SceneObject* cam = scene.CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        SceneObject* floor = scene.CreateObject("Floor");
        floor->transform()->SetPosition({0, -4, 0});
        floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
        for (int i = 0; i < 3; ++i) {
            SceneObject* box = scene.CreateObject("Box");
            // The boxes stand at x = -1.5, 0 and 1.5 but at random heights from 0 to 2, so even
            // the starting layout depends on the seed.
            box->transform()->SetPosition({-1.5f + 1.5f * i, Random::Range(0.f, 2.f), 0});
            box->AddComponent<RigidBody2D>();
            box->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
            box->AddComponent<Thrower>();
        }
        return true;
    };
    return hooks;
}

// Runs one app to its end and gathers its result from two places: the transforms from the scene
// still in memory, the scores from the saved file.
Ending Play(Options options, AppHooks (*make)(Scene*&),
            const std::vector<std::vector<WindowEvent>>& frames = {}) {
    Scene* scene = nullptr;
    AppHooks hooks = make(scene);
    size_t frame = 0;
    // Without frames the hook stays unset, as in the replay, whose input comes from the script
    // alone.
    if (!frames.empty())
        hooks.windowEvents = [&] {
            // Once the lists run out, each further frame gets no events, so a run may be longer
            // than its input.
            return frame < frames.size() ? frames[frame++] : std::vector<WindowEvent>{};
        };
    Ending end;
    // A named local, not a temporary, because the scene is read after Run returns and must not go
    // with the app before then.
    App app(options);
    end.status = app.Run(hooks);
    if (scene)
        for (const auto& o : scene->FindObjectsOfType<Thrower>(true)) {
            end.transforms.push_back(o->transform()->position().x);
            end.transforms.push_back(o->transform()->position().y);
            end.transforms.push_back(o->transform()->rotation());
        }
    // Opened afresh on the data folder, so the scores are those that were written out.
    PreferenceStore saved(options.dataDir);
    end.throws = saved.GetInt("Throws");
    end.jumps = saved.GetInt("Jumps");
    return end;
}

WindowEvent Mouse(WindowEventType type, Vec2 at) {
    WindowEvent e;
    e.type = type;
    e.position = at;
    e.button = 1;
    return e;
}

WindowEvent KeyEvent(WindowEventType type, Key key) {
    WindowEvent e;
    e.type = type;
    e.key = key;
    return e;
}

TEST(RecordReplay, ARecordedSessionReplaysHeadlessToTheSameSaveAndTransforms) {
    test::TempFolder played, replayed;
    std::vector<std::vector<WindowEvent>> frames(40);
    // A quick flick: the press and its first moves in one frame, a release, then a key tapped.
    frames[5] = {Mouse(WindowEventType::MouseDown, {100, 200}),
                 Mouse(WindowEventType::MouseMove, {110, 210})};
    // Moves on by (12, 9) a frame, from (122, 219) in frame 6 to (182, 264) in frame 11, just
    // short of the release at (190, 270).
    for (int i = 6; i < 12; ++i)
        frames[i] = {Mouse(WindowEventType::MouseMove, {110.f + 12 * (i - 5), 210.f + 9 * (i - 5)})};
    frames[12] = {Mouse(WindowEventType::MouseUp, {190, 270})};
    frames[20] = {KeyEvent(WindowEventType::KeyDown, Key::Space)};
    frames[24] = {KeyEvent(WindowEventType::KeyUp, Key::Space)};
    // Press and release share one frame, so the recording has to keep both events, in order and
    // each with its own position, for the second throw to count.
    frames[30] = {Mouse(WindowEventType::MouseDown, {200, 100}), Mouse(WindowEventType::MouseUp, {60, 300})};

    Options record;
    record.headless = true;
    // Leaves about 120 frames after the last event for the boxes to move, so small differences
    // have time to grow and show.
    record.frames = 150;
    record.screenWidth = 270;
    record.screenHeight = 480;
    record.dataDir = played.path().string();
    record.record = (played / "session.txt").string();
    const Ending original = Play(record, Playground, frames);
    // These checks pin down the recorded run first; otherwise two runs in which nothing happened
    // would also compare equal.
    ASSERT_EQ(original.status, 0);
    ASSERT_EQ(original.throws, 2 * 3);  // every box keeps its own score
    ASSERT_EQ(original.jumps, 3);
    ASSERT_EQ(original.transforms.size(), 9u);
    const std::string recorded = test::ReadText(played / "session.txt");
    EXPECT_EQ(recorded.substr(0, recorded.find('\n')),
              "# a window session; replay it with: recorder --headless --script " + record.record)
        << "the replay hint names the program that recorded";

    Options replay;
    replay.headless = true;  // the script's own seed, screen and quit set the run
    // A fresh folder, so the scores start from 0; in the played one the throws would go on from 6
    // to 12.
    replay.dataDir = replayed.path().string();
    replay.script = record.record;
    const Ending again = Play(replay, Playground);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.throws, original.throws);
    EXPECT_EQ(again.jumps, original.jumps);
    // Compared exactly, with no tolerance: the replay has to repeat each draw, step and event at
    // the same point.
    EXPECT_EQ(again.transforms, original.transforms) << test::ReadText(played / "session.txt");
    Screen::SetSize(1080, 1920);
}

TEST(RecordReplay, AnUnwritableRecordingStopsTheRunBeforeItStarts) {
    test::TempFolder folder;
    test::WriteText(folder / "file.txt", "not a folder");
    Options options;
    options.headless = true;
    options.frames = 5;
    options.dataDir = folder.path().string();
    // The parent of this path is a plain file, so the recording cannot be opened.
    options.record = (folder / "file.txt" / "session.txt").string();
    EXPECT_NE(Play(options, Playground).status, 0);
    Screen::SetSize(1080, 1920);
}

}  // namespace
