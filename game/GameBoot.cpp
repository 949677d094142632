#include "game/GameBoot.h"

#include <filesystem>

#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"

namespace game {

engine::AppHooks AppHooks() {
    engine::AppHooks hooks;
    hooks.loadScene = [](engine::Scene& scene, const engine::Options& options) {
        return engine::SceneLoader::LoadScene(scene, options.scene);
    };
    hooks.demoScript = [](const engine::Options&) {
        std::filesystem::create_directories("out/demo");
        return std::string("at 0.5 screenshot out/demo/start.png\nat 2 screenshot out/demo/end.png\nat 2.1 quit\n");
    };
    return hooks;
}

}  // namespace game
