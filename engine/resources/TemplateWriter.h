#pragma once
// Writes a subtree of scene objects as template JSON through the field registry: for copying objects and
// for debugging dumps. References to objects inside the subtree become "#id"; references out of it become
// "#~n" (an index into outside(), so a copy keeps pointing at the same objects) or, in a dump, "@Root/Path".
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

class TemplateWriter final : public WriteContext {
  public:
    enum class Purpose { Copy, Dump };
    TemplateWriter(const SceneObject& root, Purpose purpose);

    Json Write();
    const std::vector<Ref<SceneObject>>& outside() const { return outside_; }

    std::string ReferenceTo(const SceneObject* object, const char* typeName) override;

  private:
    Json WriteObject(const SceneObject& object);
    void CollectIds(const SceneObject& object);
    void AddIds(const SceneObject& object, Json& json) const;
    std::string IdFor(const SceneObject& object);

    const SceneObject& root_;
    Purpose purpose_;
    std::unordered_map<const SceneObject*, std::string> ids_;
    std::unordered_set<std::string> usedIds_;
    int nextId_ = 1;
    std::vector<Ref<SceneObject>> outside_;
    std::unordered_map<const SceneObject*, size_t> outsideIndex_;
};

}  // namespace engine
