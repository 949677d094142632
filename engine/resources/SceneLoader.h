#pragma once
// Scene files: {"objects": [ ...templates... ]} at <assets>/Scenes/<name>.json. Loading one replaces every
// object not kept with DontDestroyOnLoad. Ids are shared by all objects of the file, so a button in the
// canvas can name a manager at the top level; every object is built before the first Awake runs.
#include <string>

#include "engine/scene/Scene.h"

namespace engine {

class SceneLoader {
  public:
    // "Game" or "Scenes/Game". Runs at once: call it between frames (start-up, tests, tools), not from a
    // step of the scene it replaces. False, after an error line, when the file is missing or not a scene.
    static bool LoadScene(const std::string& path);
    static bool LoadScene(Scene& scene, const std::string& path);
};

}  // namespace engine
