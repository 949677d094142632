#include "game/GameBoot.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"

namespace game {

engine::AppHooks AppHooks() {
    engine::AppHooks hooks;
    hooks.loadScene = [](engine::Scene& scene, const engine::Options& options) {
        engine::ResourceFile file;
        std::string error;
        if (!engine::Resources::Find(options.scene, {".json"}, file, error) && options.scene == engine::Options{}.scene) {
            // Until the game scene ships, the program still runs (on an empty scene).
            engine::Log::Warning("no game scene at " + options.scene + "; running an empty scene");
            return true;
        }
        return engine::SceneLoader::LoadScene(scene, options.scene);
    };
    hooks.demoScript = [](const engine::Options&) {
        std::filesystem::create_directories("out/demo");
        return std::string("at 0.5 screenshot out/demo/start.png\nat 2 screenshot out/demo/end.png\nat 2.1 quit\n");
    };
    return hooks;
}

}  // namespace game
