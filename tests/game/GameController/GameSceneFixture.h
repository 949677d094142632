/*
 * Gives each test its own scene, files and preferences, and puts the global screen size and
 * current store back afterwards. The constructor prepares the globals, the test writes its levels
 * and presets, and Boot then loads the scene and fills in the controller and screen pointers. From
 * there a test calls the controller, moves time on through the harness and looks at objects by
 * their path.
 */
#pragma once
// A small game scene for the game controller's tests: camera, a canvas with the screens the controller
// opens, the screen controller, the level parent and the controller, in a throw-away assets folder where
// each test writes the level templates it needs. Settings start empty in a memory store; a test presets
// them before Boot, since the controller reads them when it is created.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/TempAssets.h"
#include "engine/testing/Harness.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"
#include "game/UI/Popup/UIController.h"

namespace game::test {

// The destructor's body runs before the members go, so the store stops being the current one while
// it still exists. The members then go in reverse order: the harness first, then the assets
// folder, then the store.
class GameSceneTest : public testing::Test {
  protected:
    GameSceneTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::PreferenceStore::SetCurrent(&store);
        // The scene below has no object of this name, so the wall with its four named sides exists
        // only as a template.
        assets.Write("ObjectWall.json", R"({"name": "ObjectWall", "children": [
            {"name": "Left"}, {"name": "Right"}, {"name": "Up"}, {"name": "Down"}]})");
    }
    ~GameSceneTest() override {
        engine::PreferenceStore::SetCurrent(nullptr);
        engine::Screen::SetSize(1080, 1920);
    }

    // A puzzle level: a LevelContent root with a dragging object, a hint, one object shown and one hidden
    // by the win, and whatever `extraChildren` adds (a JSON list tail, starting with a comma).
    void WriteLevel(int n, const std::string& extraChildren = "") {
        // The number goes in twice and without padding: WriteLevel(3) writes Level/lv3.json with a
        // root named lv3. The names after # are the ids in the children list, so the two must
        // change together. The text of extraChildren lands just before the closing bracket, which
        // is why it needs its leading comma; left empty, the list simply ends after Hide.
        assets.Write("Level/lv" + std::to_string(n) + ".json", R"({"name": "lv)" + std::to_string(n) + R"(",
            "components": [{"type": "LevelContent", "dragging": "#drag", "ObHint": "#hint",
                            "winShows": ["#show"], "winhides": ["#hide"]}],
            "children": [{"name": "Drag", "id": "drag"}, {"name": "Hint", "id": "hint"},
                         {"name": "Show", "id": "show", "active": false}, {"name": "Hide", "id": "hide"})" +
                                                                   extraChildren + "]}");
    }
    void WriteFight(const std::string& path) {
        // The root is called Fight whatever the path; a bonus level gets its numbered name when
        // the controller loads it.
        assets.Write(path + ".json", R"({"name": "Fight", "components": [{"type": "LevelBonus"}]})");
    }

    // Loads the scene and runs its first frame.
    void Boot() {
        // The ASSERT checks need a function that returns void, and a failing one leaves Boot but
        // not the test that called it.
        assets.Write("Scenes/Game.json", kScene);
        ASSERT_TRUE(engine::SceneLoader::LoadScene("Game"));
        // The first frame runs before the two instances are read.
        h.Step();
        controller = GameController::instance.get();
        ui = UIController::instance.get();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(ui, nullptr);
    }

    // Takes names joined by slashes from the root down, and finds inactive objects too, such as a
    // popup that has not opened yet.
    engine::SceneObject* Find(const std::string& path) { return h.scene().Find(path); }
    // Reads the object's own flag, not its parents'. A path that leads nowhere counts as inactive,
    // so a misspelt path would satisfy a check that something is closed.
    bool Active(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o && o->activeSelf();
    }
    // Ask again after each load, since the level loaded before is destroyed.
    LevelContent* Level() { return controller->currentLevel.get(); }

    // A reference such as #hud names an object by id, and #coins:Text a component on that object.
    // Ids have to be unique across the scene, while names may repeat under different parents, as
    // Skip does. The buttons start disabled and the hint, the skip object and the result popups
    // start inactive, so a test that finds them on knows the code under test did it.
    static constexpr const char* kScene = R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Canvas", "id": "canvas",
         "components": [{"type": "RectTransform"}, {"type": "CanvasScaler", "matchWidthOrHeight": 0.5},
                        {"type": "Canvas"}],
         "children": [
            {"name": "Coins", "id": "coins", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Hint", "id": "hintObj", "active": false, "components": [{"type": "RectTransform"}]},
            {"name": "Skip", "id": "skipBt", "active": false, "components": [{"type": "RectTransform"}]},
            {"name": "GamePlay", "id": "hud", "components": [{"type": "RectTransform"},
                {"type": "GamePlay", "txtShowLv": "#lv:Text", "btnBack": "#back:Button",
                 "btnReply": "#reply:Button", "btnSkip": "#skip:Button"}],
             "children": [
                {"name": "Level", "id": "lv", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"name": "Back", "id": "back", "components": [{"type": "RectTransform"},
                    {"type": "Button", "enabled": false}]},
                {"name": "Reply", "id": "reply", "components": [{"type": "RectTransform"},
                    {"type": "Button", "enabled": false}]},
                {"name": "Skip", "id": "skip", "components": [{"type": "RectTransform"},
                    {"type": "Button", "enabled": false}]}]},
            {"name": "WinPopup", "id": "win", "active": false,
             "components": [{"type": "RectTransform"}, {"type": "WinPopup"}]},
            {"name": "ShopUnlockItem", "id": "offer", "active": false,
             "components": [{"type": "RectTransform"}, {"type": "ShopUnlockItem"}]},
            {"name": "GameSpecial", "id": "fight", "components": [{"type": "RectTransform"},
                {"type": "GameSpecial", "LevelName": "#fightLevel:Text", "BestKill": "#bestKill:Text",
                 "LevelBoss": "#boss:Text"}],
             "children": [
                {"name": "LevelName", "id": "fightLevel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"name": "BestKill", "id": "bestKill", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"name": "LevelBoss", "id": "boss", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
            {"name": "WinSpecial", "id": "winSpecial", "active": false,
             "components": [{"type": "RectTransform"}, {"type": "WinSpecial"}]},
            {"name": "LoseSpecialPopup", "id": "loseSpecial", "active": false,
             "components": [{"type": "RectTransform"}, {"type": "LoseSpecialPopup"}]},
            {"name": "LoseSpecialEndlessPopup", "id": "loseEndless", "active": false,
             "components": [{"type": "RectTransform"}, {"type": "LoseSpecialEndlessPopup"}]}]},
        {"name": "UIController", "components": [{"type": "UIController", "coinText": "#coins:Text",
            "hintObj": "#hintObj", "SkipBt": "#skipBt", "gamePlay": "#hud", "winPopup": "#win",
            "shopUnlockItem": "#offer", "gameSpecial": "#fight", "winSpecial": "#winSpecial",
            "loseSpecialPopup": "#loseSpecial", "loseSpecialEndlessPopup": "#loseEndless"}]},
        {"name": "Levels", "id": "levels"},
        {"name": "GameController", "components": [{"type": "GameController", "levelParent": "#levels",
            "canvasScaler": "#canvas:CanvasScaler"}]}
    ]})";

    engine::PreferenceStore store;
    engine::test::TempAssets assets;
    // The waits in the tests, such as 0.45, 0.1 and 0.15, are whole multiples of this step; keep
    // that in mind when changing either.
    engine::Harness h{0.05f};
    // Both are null until Boot and belong to the scene, not to the fixture.
    GameController* controller = nullptr;
    UIController* ui = nullptr;
};

}  // namespace game::test
