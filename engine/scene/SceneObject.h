#pragma once
// A named object of the scene: tag, layer, active flag, its Transform and its components.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class SceneObject;

// Takes the objects of a destroyed instance instead of freeing them (see InstancePool): the instance's
// root first, then the rest in the order they were made.
class InstanceKeeper {
  public:
    virtual void Keep(std::unique_ptr<SceneObject> object) = 0;

  protected:
    ~InstanceKeeper() = default;
};

class SceneObject final : public Object {
  public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy was called; the object goes at the end of the frame and gets no further steps.
    bool destroyPending() const { return destroyPending_; }
    // Kept when the scene changes.
    void DontDestroyOnLoad();
    bool persistent() const { return persistent_; }

    // Components. AddComponent runs Awake and OnEnable at once when the object is active.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component), Component::StepsOf<T>(), nullptr);
        return raw;
    }
    // Adds an already built component (the template loader fills fields before the object wakes).
    Component* Attach(std::unique_ptr<Component> component, unsigned steps, const ComponentType* type,
                      bool wake = true);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    // Appends this object's components of type T and its descendants', depth-first, to out.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        CollectInChildren(out, includeInactive);
    }

    // Where the objects go when this object is destroyed as the root of what is destroyed; null frees them.
    void SetKeeper(InstanceKeeper* keeper) { keeper_ = keeper; }
    InstanceKeeper* keeper() const { return keeper_; }

    // Template id ("#id" references), kept for debugging dumps.
    const std::string& templateId() const { return templateId_; }
    void SetTemplateId(std::string id) { templateId_ = std::move(id); }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }
    // Recomputes activeInHierarchy for this subtree after SetActive or a re-parent, running the callbacks.
    void OnHierarchyActiveMaybeChanged(bool wasActive);
    void Activate();
    void Deactivate();
    void WakeComponent(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateId_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;
    bool dormant_ = false;
    bool reaped_ = false;  // its destruction callbacks ran; deleted by the scene right after
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    InstanceKeeper* keeper_ = nullptr;
};

}  // namespace engine
