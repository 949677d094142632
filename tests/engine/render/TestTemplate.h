#pragma once
// A minimal reader of the template format for the rendering tests (objects, transforms, components by
// registered type, children), so scene files such as the demo can be checked before the engine's own
// template loader exists. Errors fail the test with the JSON path.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace engine::test {

class TestReadContext final : public ReadContext {
public:
    void Error(const std::string& expected) override {
        std::string where;
        for (const auto& p : path_) where += "/" + p;
        ADD_FAILURE() << "at " << where << ": expected " << expected;
    }
    void PushPath(std::string_view key) override { path_.emplace_back(key); }
    void PopPath() override { path_.pop_back(); }
    void DeferReference(const std::string& text, std::function<void(SceneObject*)>) override {
        ADD_FAILURE() << "references are not supported here: " << text;
    }

private:
    std::vector<std::string> path_;
};

inline SceneObject* BuildObject(Scene& scene, const Json& j, Transform* parent, TestReadContext& ctx) {
    SceneObject* object = scene.CreateObject(j.value("name", "Object"), parent, true);
    object->SetTag(j.value("tag", ""));
    object->SetLayer(j.value("layer", 0));
    if (j.contains("transform")) {
        const Json& t = j["transform"];
        Vec3 position{}, scale{1, 1, 1};
        if (t.contains("position")) FieldCodec<Vec3>::Read(t["position"], position, ctx);
        if (t.contains("scale")) FieldCodec<Vec3>::Read(t["scale"], scale, ctx);
        object->transform()->SetLocalPosition(position);
        object->transform()->SetLocalRotation(t.value("rotation", 0.f));
        object->transform()->SetLocalScale(scale);
    }
    for (const Json& c : j.value("components", Json::array())) {
        const ComponentType* type = TypeRegistry::Find(c.value("type", ""));
        if (!type) {
            ADD_FAILURE() << "unknown component type " << c.value("type", "");
            continue;
        }
        Component* component = TypeRegistry::AddTo(*object, *type, false);
        type->ReadObject(component, c, ctx);
    }
    for (const Json& child : j.value("children", Json::array()))
        BuildObject(scene, child, object->transform(), ctx);
    if (!j.value("active", true)) object->SetActive(false);
    return object;
}

// Builds the template file under the scene's roots and wakes it.
inline SceneObject* LoadTemplateFile(Scene& scene, const std::string& file) {
    std::ifstream in(file);
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        ADD_FAILURE() << file << " is not JSON";
        return nullptr;
    }
    TestReadContext ctx;
    SceneObject* root = BuildObject(scene, j, nullptr, ctx);
    scene.Awaken(root);
    return root;
}

}  // namespace engine::test
