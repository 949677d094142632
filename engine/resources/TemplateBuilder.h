#pragma once
// Builds scene objects from a Template: the whole tree dormant first, every field read, then references
// resolved, then the roots woken, so Awake and OnEnable see every field and reference set.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resources/InstanceReadContext.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

namespace engine {

class TemplateBuilder final : public InstanceReadContext {
  public:
    // `outside`: objects that "#~n" references name (a copy of objects pointing out of the copied subtree).
    explicit TemplateBuilder(Scene& scene, std::vector<Ref<SceneObject>> outside = {});

    // Builds every root of the template under parent, dormant. Several templates may go into one instance.
    void Build(const Template& t, Transform* parent);
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Resolves the references, then wakes the roots in order.
    void Finish();
    // Resolves the references and leaves the roots dormant (an instance made ahead, to be woken later).
    void FinishDormant();

    void DeferReference(const std::string& text, std::function<void(SceneObject*)> assign) override;
    void DeferToInstance(std::function<void(const std::vector<SceneObject*>& roots)> resolve) override;

  private:
    struct Deferred {
        std::string text;  // "#id", "#id/Path/Below" or "#id:Type"; empty for an instance step
        std::function<void(SceneObject*)> assign;
        std::function<void(const std::vector<SceneObject*>&)> resolve;
        size_t scope = 0;
        Location where;
        const Component* owner = nullptr;  // the component and field being read, so an override can drop it
        std::string field;
        bool cancelled = false;
    };
    using Scope = std::unordered_map<std::string, SceneObject*>;

    SceneObject* BuildNode(const TemplateNode& node, Transform* parent);
    SceneObject* BuildNested(const TemplateNode& use, Transform* parent);
    void ApplyValues(const TemplateNode& node, SceneObject* object);
    void AddId(const std::string& id, SceneObject* object);
    void BuildComponents(const TemplateNode& node, SceneObject* object, bool overrideExisting);
    void ReadComponent(Component* component, const TemplateComponent& entry);
    void BuildChildren(const TemplateNode& node, SceneObject* object);
    void EnterTemplate(const Template& t);
    SceneObject* Lookup(const std::string& text, size_t scope);

    Scene& scene_;
    std::vector<Ref<SceneObject>> outside_;
    std::vector<Scope> scopes_;  // ids are local to one template instance
    size_t scope_ = 0;
    std::vector<Deferred> deferred_;
    std::vector<SceneObject*> roots_;
    std::vector<const Template*> used_;
    const Component* reading_ = nullptr;
    size_t fieldDepth_ = 0;
};

}  // namespace engine
