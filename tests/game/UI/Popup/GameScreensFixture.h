#pragma once
// The shipped game scene ("Scenes/Game") over the SDK stand-ins, on a data folder of its own: a test
// presets the saved settings in `preset`, starts the game, and presses the screens' buttons by path.
// Rewarded advertisements show the stand-in's test advertisement (loaded 1 s after start, 2 s long),
// which a test watches to the end or closes early.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/TempFolder.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"
#include "game/Services/ServicesScene.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game::test {

class GameScreensTest : public testing::Test {
  protected:
    ~GameScreensTest() override { game_.reset(); }

    // Starts the game on the data folder (kept across restarts) and runs its first frame; `preset`
    // writes saved settings first, as an earlier session would have.
    void Start(const std::function<void()>& preset = {}) {
        game_ = std::make_unique<ServicesScene>(folder.path(), sandbox);
        if (preset) preset();
        ASSERT_TRUE(engine::SceneLoader::LoadScene(game_->harness->scene(), "Scenes/Game"));
        Step();
        controller = GameController::instance.get();
        ui = UIController::instance.get();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(ui, nullptr);
    }
    // Ends this run (its settings are written to the folder) and starts the game again.
    void Restart(const std::function<void()>& preset = {}) {
        game_.reset();
        Start(preset);
    }
    // A later start straight on the home screen, past the loading screen.
    void StartOnHome(const std::function<void()>& preset = {}) {
        Start([&] {
            SectionSettings::SetFirstOpen(false);
            if (preset) preset();
        });
        Advance(LoadingTime);
    }

    engine::Harness& h() { return *game_->harness; }
    void Step(int frames = 1) { game_->Step(frames); }
    void Advance(float seconds) { game_->Advance(seconds); }
    // Lets the SDK threads deliver what they were given, and the next frames take it in.
    void SettleServices() {
        game_->sdk->WaitForThreads();
        Step(2);
    }
    engine::LogCapture& log() { return game_->log(); }
    // Names of the analytics events written so far.
    std::vector<std::string> AnalyticsSent() {
        std::vector<std::string> names;
        for (const auto& line : game_->Events())
            if (line.value("sdk", "") == "analytics") names.push_back(line.value("name", ""));
        return names;
    }
    engine::PreferenceStore& store() { return game_->store(); }
    engine::sdk::SdkSystem& sdk() { return *game_->sdk; }

    engine::SceneObject* Find(const std::string& path) { return h().scene().Find("Canvas/" + path); }
    bool Active(const std::string& path) {
        engine::SceneObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    // Presses the button at the path (under the canvas), as a click would.
    void Press(const std::string& path) {
        engine::SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* button = o->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    // Taps the button at the path (under the canvas) as a finger would: through the interface ray cast,
    // so a screen or ad covering it takes the tap instead; then runs the two frames of the tap.
    void Tap(const std::string& path) {
        const bool pressed = h().PressButton("Canvas/" + path);
        ASSERT_TRUE(pressed) << (log().Lines().empty() ? path : log().Lines().back().text);
    }
    // Taps the centre of an interface element through the pointer path.
    void TapOn(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        auto* rect = o->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << o->name();
        const engine::Vec2 at = rect->ScreenCenter();
        h().Tap(at);
    }
    LevelContent* Level() { return controller->currentLevel.get(); }
    // Breaks the level's ragdoll, as a joint breaking would, and waits for the win screen.
    void WinLevel() {
        ASSERT_NE(Level(), nullptr);
        Level()->Win();
        Advance(WinScreenDelay + 0.1f);
        ASSERT_TRUE(Active("WinPopup"));
    }
    // The whole log lines that read exactly `text`.
    int Lines(const std::string& text) {
        int n = 0;
        for (const engine::LogLine& line : log().Lines()) n += line.text == text;
        return n;
    }

    // Waits for the test advertisement a rewarded request opened; then watches it to its end, or closes
    // it half-way.
    bool AdShowing() { return game_->screen().fullScreenShowing(); }
    engine::sdk::AdScreen& adScreen() { return game_->screen(); }
    void WatchAd() {
        ASSERT_TRUE(h().RunUntil([&] { return AdShowing(); }, 2)) << "no advertisement opened";
        ASSERT_TRUE(h().RunUntil([&] { return !AdShowing(); }, 4));
        Step(2);
    }
    void CloseAdEarly() {
        ASSERT_TRUE(h().RunUntil([&] { return AdShowing(); }, 2)) << "no advertisement opened";
        Advance(0.5f);
        game_->screen().CloseFullScreen();
        Advance(1);
    }

    static constexpr float LoadingTime = 5.2f;
    static constexpr float FadeTime = 0.55f;       // until the cover is down and the change is made
    static constexpr float WinScreenDelay = 3.0f;  // from the break to the win screen
    static constexpr float CoinFlightTime =
        1.3f;  // a win's coins land in the counter before the screen changes

    engine::test::TempFolder folder;
    engine::sdk::Sandbox sandbox = QuickSandbox();  // how the stand-ins behave from the next Start
    GameController* controller = nullptr;
    UIController* ui = nullptr;

  private:
    std::unique_ptr<ServicesScene> game_;
};

}  // namespace game::test
