/*
 * Hands out scene objects by template name and takes them back for reuse. Both SpawnObject
 * overloads meet in Spawn, which tries the name's queue first and falls back to the factory.
 * DespawnObject switches an object off and queues it under its current name. The destroying
 * methods drain queues through DestroyQueued, so objects still in use are left alone.
 */
#include "game/Utils/_ObjectPooling/ObjectPoolManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "game/Utils/_ObjectPooling/IDespawnedPoolObject.h"
#include "game/Utils/_ObjectPooling/IRetrievedPoolObject.h"

namespace game {

using engine::SceneObject;

ObjectPoolManager::ObjectPoolManager()
    : factory_([](const std::string& name, engine::Transform* parent) {
          return engine::Templates::Instantiate(name, parent);
      }) {}

// The queue must not be empty. Popping moves head instead of shifting the vector: with A and B
// queued, the first Pop leaves head at 1, the second makes it 2, equal to the size, and the
// storage is reset. The raw pointer is read first because Clear destroys the reference it came
// from.
SceneObject* ObjectPoolManager::Queue::Pop() {
    SceneObject* obj = items[head++].get();
    if (empty()) Clear();
    return obj;
}

void ObjectPoolManager::Queue::Clear() {
    items.clear();
    head = 0;
}

bool ObjectPoolManager::Gone() const {
    return gameObject() == nullptr || gameObject()->destroyPending();
}

ObjectPoolManager::Queue& ObjectPoolManager::QueueFor(const std::string& name) {
    auto it = _pool.find(name);
    if (it != _pool.end()) return it->second;
    Queue& queue = _pool[name];
    queue.items.reserve(static_cast<size_t>(_initialCapacity));
    return queue;
}

SceneObject* ObjectPoolManager::SpawnObject(const std::string& templateName, bool setActive) {
    return Spawn(templateName, nullptr, 0, setActive);
}

SceneObject* ObjectPoolManager::SpawnObject(const std::string& templateName, engine::Vec3 position,
                                            float rotation, bool setActive) {
    return Spawn(templateName, &position, rotation, setActive);
}

// A null position means the transform is left alone, so a reused object stays where it was unless
// its component moves it.
SceneObject* ObjectPoolManager::Spawn(const std::string& templateName, const engine::Vec3* position,
                                      float rotation, bool setActive) {
    if (Gone()) return nullptr;
    Queue& queue = QueueFor(templateName);
    if (!queue.empty()) {
        if (SceneObject* obj = queue.Pop()) {
            // The component resets while the object is still inactive, and before placement, so a
            // requested position overrides one it sets itself.
            if (auto* retrieved = obj->GetComponent<IRetrievedPoolObject>())
                retrieved->RetrievedFromPool(templateName);
            if (position) {
                obj->transform()->SetPosition(*position);
                obj->transform()->SetRotation(rotation);
            }
            obj->SetActive(setActive);
            return obj;
        }
        // One dead entry is used up per spawn: with a dead entry ahead of B, this call makes a new
        // copy and B waits for the next.
        engine::Log::Warning("Dequeued null gameObject (" + templateName + ") from pool.");
    }
    SceneObject* obj = factory_(templateName, nullptr);
    if (obj == nullptr) return nullptr;
    if (position) {
        obj->transform()->SetPosition(*position);
        obj->transform()->SetRotation(rotation);
    }
    obj->DontDestroyOnLoad();
    obj->SetActive(setActive);
    obj->SetName(templateName);
    return obj;
}

void ObjectPoolManager::DespawnObject(SceneObject* obj) {
    if (obj == nullptr) return;
    obj->SetActive(false);
    if (auto* despawned = obj->GetComponent<IDespawnedPoolObject>()) despawned->ReturnedToPool();
    // The name is read after ReturnedToPool has run, so renaming the object there would change its
    // queue.
    QueueFor(obj->name()).Push(obj);
}

void ObjectPoolManager::DestroyQueued(Queue& queue, bool deactivateFirst) {
    while (!queue.empty()) {
        SceneObject* obj = queue.Pop();
        if (obj == nullptr) continue;
        if (deactivateFirst && obj->activeSelf()) obj->SetActive(false);
        scene().Destroy(obj);
    }
}

void ObjectPoolManager::PermanentlyDestroyObjectsOfType(const std::string& templateName) {
    if (Gone()) return;
    auto it = _pool.find(templateName);
    if (it != _pool.end()) DestroyQueued(it->second, true);
}

void ObjectPoolManager::EmptyPool(const std::string& templateName) {
    if (Gone()) return;
    auto it = _pool.find(templateName);
    if (it != _pool.end()) DestroyQueued(it->second, false);
}

void ObjectPoolManager::EmptyPool() {
    if (Gone()) return;
    for (auto& [name, queue] : _pool) DestroyQueued(queue, false);
    _pool.clear();
}

void ObjectPoolManager::SetInitialCapacity(int capacity) {
    // A negative capacity would turn into a huge size_t in QueueFor's reserve.
    _initialCapacity = std::max(0, capacity);
}

void ObjectPoolManager::SetTemplateFactory(TemplateFactory factory) {
    assert(factory);
    factory_ = std::move(factory);
}

ENGINE_REGISTER_COMPONENT(ObjectPoolManager)

}  // namespace game
