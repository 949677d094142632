/*
 * Reads a scene file, parses it into a template of its own and builds the objects into the given
 * scene. The old objects are unloaded only once parsing has succeeded, so a missing file or one
 * without an "objects" list leaves the scene as it was.
 */
#include "engine/resources/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateParser.h"

namespace engine {

bool SceneLoader::LoadScene(const std::string& path) {
    return LoadScene(Scene::Current(), path);
}

bool SceneLoader::LoadScene(Scene& scene, const std::string& path) {
    // Scenes are read afresh each time: they are loaded rarely and edited between runs.
    std::string resourcePath = path.find('/') == std::string::npos ? "Scenes/" + path : path;
    ResourceFile file;
    Json json;
    std::string error;
    std::shared_ptr<Template> t;
    // The chain stops at the first failing step, whose reason is then the one in error.
    if (Resources::Find(resourcePath, {".json"}, file, error) && Resources::ReadJson(file, json, error))
        t = TemplateParser::ParseScene(json, resourcePath, file.name, error);
    if (!t) {
        Log::Error("Scene \"" + path + "\": expected " + error);
        return false;
    }
    scene.UnloadNonPersistent();
    TemplateBuilder builder(scene);
    builder.Build(*t, nullptr);
    builder.Finish();
    Log::Info("Scene \"" + resourcePath + "\" loaded: " + std::to_string(builder.roots().size()) +
              " root objects");
    return true;
}

}  // namespace engine
