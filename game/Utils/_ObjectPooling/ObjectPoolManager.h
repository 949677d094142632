#pragma once
// Reusable scene objects kept by template name. Spawning takes the oldest pooled copy of a template, or
// makes a new one that survives scene changes and carries exactly the template's name, which is how a
// despawned object finds its queue again. Pooled objects are inactive.
//
// New copies come from the template factory, which by default instantiates the template at that resource
// path (null, after an error line, when there is none); tests may put a factory of their own in its place.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

class ObjectPoolManager : public engine::Component {
  public:
    // A new copy of the named template under parent (none: a root), or null when there is no such template.
    using TemplateFactory =
        std::function<engine::SceneObject*(const std::string& name, engine::Transform* parent)>;

    // Room reserved in each new queue; not a limit.
    int _initialCapacity = 32;

    ObjectPoolManager();

    // Null once the manager has been destroyed, or when the factory makes nothing.
    engine::SceneObject* SpawnObject(const std::string& templateName, bool setActive = true);
    engine::SceneObject* SpawnObject(const std::string& templateName, engine::Vec3 position, float rotation,
                                     bool setActive = true);
    void DespawnObject(engine::SceneObject* obj);
    void PermanentlyDestroyObjectsOfType(const std::string& templateName);
    void EmptyPool(const std::string& templateName);
    void EmptyPool();
    void SetInitialCapacity(int capacity);
    void SetTemplateFactory(TemplateFactory factory);

    template <class F>
    static void Describe(F& f) {
        f.Field("_initialCapacity", &ObjectPoolManager::_initialCapacity);
    }

  private:
    // First in, first out.
    struct Queue {
        std::vector<engine::Ref<engine::SceneObject>> items;
        size_t head = 0;
        bool empty() const { return head == items.size(); }
        void Push(engine::SceneObject* obj) { items.emplace_back(obj); }
        engine::SceneObject* Pop();
        void Clear();
    };

    bool Gone() const;
    Queue& QueueFor(const std::string& name);
    engine::SceneObject* Spawn(const std::string& templateName, const engine::Vec3* position, float rotation,
                               bool setActive);
    void DestroyQueued(Queue& queue, bool deactivateFirst);

    std::map<std::string, Queue, std::less<>> _pool;
    TemplateFactory factory_;
};

}  // namespace game
