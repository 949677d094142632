#include "game/GameBoot.h"

#include <algorithm>
#include <filesystem>

#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "game/Camera/CameraScale.h"
#include "game/DemoScript.h"
#include "game/Editor/LevelWatcher.h"
#include "game/Level/WinningFling.h"

namespace game {
namespace {

constexpr const char* kDemoFolder = "out/demo";
// The game scene's camera before CameraScale adapts it to the screen.
constexpr float kLevelCameraSize = 5;
// A first start opens level 1 in the first frame; the level's own first frame is the next one.
constexpr double kLevel1Start = 1.0 / DemoScript::FrameRate;

}  // namespace

engine::AppHooks AppHooks() {
    engine::AppHooks hooks;
    hooks.name = "ragfling";
    hooks.title = "Ragfling";
    hooks.defaultScene = "Scenes/Game";
    hooks.demoFolder = kDemoFolder;
    hooks.windowHeight = 960;
    hooks.loadScene = [](engine::Scene& scene, const engine::Options& options) {
        if (!engine::SceneLoader::LoadScene(scene, options.scene)) return false;
        if (options.watch) scene.CreateObject("LevelWatcher")->AddComponent<LevelWatcher>();
        return true;
    };
    hooks.demoScript = [](const engine::Options& options) {
        std::error_code ec;
        std::filesystem::create_directories(kDemoFolder, ec);
        auto flings = WinningFlings::Load();
        // As CameraScale frames it: above the banner, showing more height where that is narrower than
        // the design.
        const engine::Vec2 screen{static_cast<float>(options.screenWidth),
                                  static_cast<float>(options.screenHeight)};
        const float bottom = CameraScale::LevelViewport(screen).y * screen.y;
        return DemoScript::Build(flings ? flings->Find(1) : nullptr,
                                 {screen, CameraScale::AdaptedSize(screen, kLevelCameraSize), bottom},
                                 kLevel1Start, kDemoFolder);
    };
    return hooks;
}

}  // namespace game
