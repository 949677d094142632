#pragma once
// Base of the service managers that exist exactly once and survive scene changes:
//
//   class AdsManager : public SingletonServices<AdsManager> { ... };
//   if (AdsManager* ads = SingletonServices<AdsManager>::Instance()) ...
//
// Instance finds the registered manager, else an active one in the scene, else creates an object named
// after the type with the manager on it. A second manager destroys its own object when it is created.
// Once the registered manager is destroyed (the application is ending) Instance answers null with a
// warning, so late callers must tolerate null rather than bring a manager back to life.
//
// A derived class that overrides Awake or OnDestroy calls the base first; in Awake it goes on only when
// isInstance(), as a duplicate is already on its way out.
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Singleton/TypeName.h"

namespace game {

template <class T>
class SingletonServices : public engine::Component {
  public:
    static T* Instance() {
        // Every read of the reference is under the lock: a first check outside it would race the writer.
        std::lock_guard lock(lockObject);
        if (applicationIsQuitting) {
            engine::Log::Warning(
                "[Singleton] Instance '" + TypeName::Full(typeid(T)) +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (!instance) {
            T* found = FindActiveInScene();
            if (found == nullptr) found = CreateOnNewObject();
            instance = found;
            found->gameObject()->DontDestroyOnLoad();
        }
        return instance.get();
    }

    void Awake() override {
        std::lock_guard lock(lockObject);
        if (instance && instance.get() != this) {
            scene().Destroy(gameObject());
            return;
        }
        instance = static_cast<T*>(this);
        gameObject()->DontDestroyOnLoad();
    }

    void OnDestroy() override {
        std::lock_guard lock(lockObject);
        if (instance.get() == this) applicationIsQuitting = true;
    }

  protected:
    bool isInstance() const {
        std::lock_guard lock(lockObject);
        return instance.get() == this;
    }

  private:
    // Active, or about to be: while a loaded template wakes, an object earlier in it may ask for the
    // manager before the manager's own object has been activated.
    static T* FindActiveInScene() {
        for (T* candidate : engine::Scene::Current().FindObjectsOfType<T>(true)) {
            bool active = true;
            for (engine::Transform* t = candidate->transform(); t && active; t = t->parent())
                active = t->gameObject()->activeSelf() && !t->gameObject()->destroyPending();
            if (active) return candidate;
        }
        return nullptr;
    }

    static T* CreateOnNewObject() {
        engine::SceneObject* object = engine::Scene::Current().CreateObject(TypeName::Short(typeid(T)));
        // Through the registry when T is registered, so the component knows its type like a loaded one.
        if (const engine::ComponentType* type = engine::TypeRegistry::Find(typeid(T)))
            return static_cast<T*>(engine::TypeRegistry::AddTo(*object, *type));
        return object->AddComponent<T>();
    }

    static inline engine::Ref<T> instance;
    // Recursive: T's own Awake may ask for Instance while it is being created.
    static inline std::recursive_mutex lockObject;
    static inline bool applicationIsQuitting = false;
};

}  // namespace game
