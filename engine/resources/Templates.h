#pragma once
// Instantiating templates and copying objects. A template is parsed once per resource path and cached;
// every instance is built dormant, its fields read and references resolved, then woken, so Awake and
// OnEnable see everything set. The scene is the parent's, or the current scene without a parent.
//
//   SceneObject* level = Templates::Instantiate("Level/lv12", levelParent);
//   SceneObject* coin = Templates::Instantiate("Effects/Coin", {1, 2, 0}, 0, nullptr);
//   SceneObject* copy = Templates::Instantiate(original, parent);
#include <memory>
#include <string>

#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Templates {
  public:
    // The parsed template at <assets>/<path>.json, or null after one error line.
    static std::shared_ptr<const Template> Load(const std::string& path);

    // Local placement from the template, under parent (a root without one).
    static SceneObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static SceneObject* Instantiate(const Template& t, Transform* parent = nullptr);
    // World position and rotation (degrees) given.
    static SceneObject* Instantiate(const std::string& path, Vec3 position, float rotation,
                                    Transform* parent = nullptr);
    static SceneObject* Instantiate(const Template& t, Vec3 position, float rotation,
                                    Transform* parent = nullptr);

    // A copy of an object and its subtree through the field registry. References inside the subtree point
    // into the copy; references out of it keep pointing at the same objects. Without a parent the copy
    // stands where the original stands in the world; under one it keeps the original's local placement.
    static SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
    static SceneObject* Instantiate(const SceneObject* original, Vec3 position, float rotation,
                                    Transform* parent = nullptr);

    // The subtree as template JSON, for debugging (references out of it read "@Root/Path").
    static Json Dump(const SceneObject& root);
};

}  // namespace engine
