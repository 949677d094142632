/*
 * Reuses the objects of one template instead of building them for each spawn. Spawn revives a
 * waiting instance or builds one, and marks its root with this pool as keeper; Keep then takes the
 * objects back one by one, root first. While an instance is out the scene owns its objects, and
 * while it waits its back list does; the pointers in built only describe the tree as it was made.
 * waiting_ must equal the number of instances flagged as waiting.
 */
#include "engine/resources/InstancePool.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"

namespace engine {

InstancePool::~InstancePool() {
    // Instances still out are freed with the scene as any object would be.
    for (Instance& instance : instances_)
        if (SceneObject* o = instance.live.get()) o->SetKeeper(nullptr);
}

SceneObject* InstancePool::Spawn(const Template& t, Transform* parent) {
    // The first template, from Spawn or Prepare, fixes the pool's template for good; it is
    // compared by address.
    if (!template_) template_ = &t;
    if (&t != template_) return Templates::Instantiate(t, parent);
    Scene& scene = parent ? parent->gameObject()->scene() : Scene::Current();
    for (Instance& instance : instances_) {
        if (!instance.waiting) continue;
        instance.waiting = false;
        --waiting_;
        // Whole goes first: it proves that the recorded root is still owned by back before the
        // pointer is followed.
        if (Whole(instance) && &instance.built.front().object->scene() == &scene)
            return Revive(instance, scene, parent);
        // Not reusable, so its objects are freed here and the search goes on. With three waiting
        // and the first incomplete, the second is revived and waiting_ ends at 1.
        instance.back.clear();
        instance.built.clear();
    }

    // A new one, built as Templates::Instantiate builds it, recorded before it wakes.
    TemplateBuilder builder(scene);
    builder.Build(t, parent);
    if (builder.roots().empty()) return nullptr;
    SceneObject* root = builder.roots().front();
    if (builder.roots().size() == 1) {
        Instance& slot = FreeSlot();
        Record(root, nullptr, slot.built);
        slot.live = root;
        root->SetKeeper(this);
    }
    // Comes last because waking may run code that spawns from this pool, which can grow instances_
    // and leave slot dangling.
    builder.Finish();
    return root;
}

// count is a total, not an addition: with one waiting and a count of 3, two are built. Another
// template than the pool's is ignored.
void InstancePool::Prepare(const Template& t, size_t count, Scene& scene, Transform* parent) {
    if (!template_) template_ = &t;
    if (&t != template_) return;
    while (waiting_ < count) {
        TemplateBuilder builder(scene);
        builder.Build(t, nullptr);
        if (builder.roots().size() != 1) {
            for (SceneObject* root : builder.roots()) scene.Destroy(root);
            return;
        }
        SceneObject* root = builder.roots().front();
        Instance& instance = FreeSlot();
        Record(root, nullptr, instance.built);
        root->SetKeeper(this);
        builder.FinishDormant();
        for (const Built& b : instance.built)
            for (const auto& c : b.object->components()) c->PrepareAhead();
        // waiting_ rises only in Keep, so the loop advances by the root coming back through it.
        scene.Withdraw(root, *this);
    }
    // Counts instances in use as well as waiting ones: three of four objects each give 12. The
    // parent needs room for the roots alone.
    size_t objects = 0;
    for (const Instance& instance : instances_) objects += instance.built.size();
    scene.MakeRoomFor(objects);
    if (parent) parent->MakeRoomForChildren(count);
}

// A slot is free when it neither waits nor has a live root. The reference holds only until
// instances_ grows.
InstancePool::Instance& InstancePool::FreeSlot() {
    for (Instance& instance : instances_)
        if (!instance.waiting && !instance.live) {
            instance.built.clear();
            return instance;
        }
    return instances_.emplace_back();
}

// Parents are recorded before their children, so built.front() is the root, which Keep, Spawn and
// Revive rely on.
void InstancePool::Record(SceneObject* object, SceneObject* parent, std::vector<Built>& built) {
    Transform* t = object->transform();
    Built& b = built.emplace_back(Built{object,
                                        parent,
                                        object->activeSelf(),
                                        object->tag(),
                                        object->layer(),
                                        t->localPosition(),
                                        t->localRotation(),
                                        t->localMirrored(),
                                        t->localScale(),
                                        {}});
    // Filled before the recursion, which appends to built and may move the element b refers to.
    for (const auto& c : object->components()) b.enabled.push_back(c->enabled());
    for (Transform* child : t->children()) Record(child->gameObject(), object, built);
}

void InstancePool::Keep(std::unique_ptr<SceneObject> object) {
    if (object->keeper() == this) {
        // The root comes first: the rest of its objects follow.
        arriving_ = nullptr;
        for (Instance& instance : instances_)
            if (!instance.waiting && !instance.built.empty() && instance.built.front().object == object.get())
                arriving_ = &instance;
        if (arriving_) {
            arriving_->waiting = true;
            arriving_->live.Reset();
            arriving_->back.reserve(arriving_->built.size());
            ++waiting_;
        }
    }
    // If no instance matched the root, arriving_ is null and the object is freed on return, as are
    // those that follow it.
    if (arriving_) arriving_->back.push_back(std::move(object));
}

bool InstancePool::Whole(const Instance& instance) {
    // The same objects in the same tree, each with the components it was built with.
    if (instance.back.size() != instance.built.size()) return false;
    for (const Built& b : instance.built) {
        bool found = false;
        for (const auto& o : instance.back) found = found || o.get() == b.object;
        if (!found) return false;
        Transform* parent = b.object->transform()->parent();
        // The root was recorded with a null parent wherever it was spawned, so it must come back
        // detached.
        if ((parent ? parent->gameObject() : nullptr) != b.parent) return false;
        if (b.object->components().size() != b.enabled.size()) return false;
    }
    return true;
}

void InstancePool::Restore(const std::vector<Built>& built) {
    for (const Built& b : built) {
        SceneObject* o = b.object;
        o->SetActive(b.active);
        if (o->tag() != b.tag) o->SetTag(b.tag);
        o->SetLayer(b.layer);
        Transform* t = o->transform();
        t->SetLocalPosition(b.position);
        t->SetLocalRotation(b.rotation);
        t->SetLocalMirrored(b.mirrored);
        t->SetLocalScale(b.scale);
        // Flags are matched by position; Whole has checked that the counts agree.
        for (size_t i = 0; i < b.enabled.size(); ++i) o->components()[i]->SetEnabled(b.enabled[i]);
    }
}

SceneObject* InstancePool::Revive(Instance& instance, Scene& scene, Transform* parent) {
    // Root first, as the builder made it.
    for (size_t i = 0; i < instance.back.size(); ++i)
        if (instance.back[i].get() == instance.built.front().object)
            std::swap(instance.back[0], instance.back[i]);
    SceneObject* root = scene.Readmit(instance.back, parent);
    Restore(instance.built);
    // Set before waking: with waiting already false and live still null, a spawn from an Awake
    // would take this slot for a free one and clear its record.
    instance.live = root;
    scene.Awaken(root);
    return root;
}

}  // namespace engine
