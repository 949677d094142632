/*
 * Creates objects from templates and copies live ones, with the Instantiate overloads all ending
 * in Build. Build creates the tree, places its first root when a placement is given, and then
 * finishes the builder. A copy takes a detour through JSON: Copy writes the original, parses the
 * result and builds that, passing on the list of outside objects that its "#~n" references index.
 */
#include "engine/resources/Templates.h"

#include <optional>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateParser.h"
#include "engine/resources/TemplateWriter.h"

namespace engine {
namespace {

// World placement for the root; without one the template's local placement stays.
struct Placement {
    Vec3 position;
    float rotation = 0;
};

Scene& SceneFor(Transform* parent) {
    return parent ? parent->gameObject()->scene() : Scene::Current();
}

SceneObject* Build(const Template& t, Transform* parent, std::optional<Placement> placement,
                   std::vector<Ref<SceneObject>> outside = {}, Scene* scene = nullptr) {
    TemplateBuilder builder(scene ? *scene : SceneFor(parent), std::move(outside));
    builder.Build(t, parent);
    // When nothing was built, Finish is not called either.
    if (builder.roots().empty()) return nullptr;
    SceneObject* root = builder.roots().front();
    if (placement) {
        // Placing the root before Finish lets the steps that run on waking see its final world
        // position.
        root->transform()->SetPosition(placement->position);
        root->transform()->SetRotation(placement->rotation);
    }
    builder.Finish();
    return root;
}

SceneObject* Copy(const SceneObject* original, Transform* parent, std::optional<Placement> placement) {
    if (!original) return nullptr;
    TemplateWriter writer(*original, TemplateWriter::Purpose::Copy);
    Json json = writer.Write();
    std::string error;
    auto t = TemplateParser::ParseTemplate(json, original->name(), "a copy of " + original->name(), error);
    if (!t) return nullptr;
    // The JSON holds local values, which mean something else once the parent is gone. An original
    // at local (1, 0) under an unrotated, unscaled parent at (10, 0) has to be placed at (11, 0).
    if (!placement && !parent) {
        placement = Placement{original->transform()->position(), original->transform()->rotation()};
    }
    // A copy without a parent goes to the original's scene, which need not be the current one;
    // with a parent, null makes Build use the parent's scene.
    return Build(*t, parent, placement, writer.outside(), parent ? nullptr : &original->scene());
}

}  // namespace

std::shared_ptr<const Template> Templates::Load(const std::string& path) {
    return Resources::Load<Template>(path);
}

SceneObject* Templates::Instantiate(const std::string& path, Transform* parent) {
    auto t = Load(path);
    return t ? Build(*t, parent, std::nullopt) : nullptr;
}

SceneObject* Templates::Instantiate(const Template& t, Transform* parent) {
    return Build(t, parent, std::nullopt);
}

SceneObject* Templates::Instantiate(const std::string& path, Vec3 position, float rotation,
                                    Transform* parent) {
    auto t = Load(path);
    return t ? Build(*t, parent, Placement{position, rotation}) : nullptr;
}

SceneObject* Templates::Instantiate(const Template& t, Vec3 position, float rotation, Transform* parent) {
    return Build(t, parent, Placement{position, rotation});
}

SceneObject* Templates::Instantiate(const SceneObject* original, Transform* parent) {
    return Copy(original, parent, std::nullopt);
}

SceneObject* Templates::Instantiate(const SceneObject* original, Vec3 position, float rotation,
                                    Transform* parent) {
    return Copy(original, parent, Placement{position, rotation});
}

Json Templates::Dump(const SceneObject& root) {
    return TemplateWriter(root, TemplateWriter::Purpose::Dump).Write();
}

}  // namespace engine
