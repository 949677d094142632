#include "game/GameBoot.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/AssetFiles.h"
#include "engine/scene/Scene.h"

namespace game {

engine::AppHooks AppHooks() {
    engine::AppHooks hooks;
    hooks.loadScene = [](engine::Scene&, const engine::Options& options) {
        // The game scene arrives with the scene loader; until then an absent scene runs empty.
        engine::Log::Warning("scene " + options.scene + " is not available yet; running an empty scene");
        return true;
    };
    hooks.demoScript = [](const engine::Options&) {
        std::filesystem::create_directories("out/demo");
        return std::string("at 0.5 screenshot out/demo/start.png\nat 2 screenshot out/demo/end.png\nat 2.1 quit\n");
    };
    return hooks;
}

}  // namespace game
