/*
 * Exercises an object pool that hands out copies by template name and takes them back for reuse.
 * The fixture supplies a factory that counts the copies it makes, so a test can tell a reused
 * object from a new one. Despawned objects wait in a queue per name, and a component on each copy
 * records the pool's callbacks. Tests that destroy objects step the harness before they check that
 * references have become empty.
 */
#include "game/Utils/_ObjectPooling/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include "engine/resources/TempAssets.h"
#include "engine/testing/Harness.h"
#include "game/Utils/_ObjectPooling/IDespawnedPoolObject.h"
#include "game/Utils/_ObjectPooling/IRetrievedPoolObject.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;

// Records callbacks in order in one string, so tests can check both their sequence and their
// number.
struct PoolAware : engine::Component, IRetrievedPoolObject, IDespawnedPoolObject {
    std::string events;
    void RetrievedFromPool(const std::string& templateName) override {
        events += "retrieved " + templateName + ";";
    }
    void ReturnedToPool() override {
        // Notes whether the object was still active at the callback. Tests expect "returned;",
        // which means the pool deactivates it first.
        events += gameObject()->activeSelf() ? "returned active;" : "returned;";
    }
};

class ObjectPool : public testing::Test {
  protected:
    ObjectPool() {
        // The factory captures the fixture and creates through its harness, so both must outlive
        // the pool's use of it.
        pool = h.Create("Pool")->AddComponent<ObjectPoolManager>();
        // Like a template instance: a clone name the pool must replace, and a component of the template.
        pool->SetTemplateFactory([this](const std::string& name, engine::Transform* parent) {
            ++made;
            SceneObject* obj = h.Create(name + "(Clone)", parent);
            obj->AddComponent<PoolAware>();
            return obj;
        });
    }
    static std::string Events(SceneObject* obj) { return obj->GetComponent<PoolAware>()->events; }

    engine::Harness h;
    ObjectPoolManager* pool;
    int made = 0;
};

TEST_F(ObjectPool, AnEmptyPoolMakesNewPersistentCopiesNamedExactlyLikeTheTemplate) {
    SceneObject* a = pool->SpawnObject("FxBoob");
    // The second argument asks for a copy that stays inactive. The first object is still in use,
    // so this one must be new as well.
    SceneObject* b = pool->SpawnObject("FxBoob", false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(made, 2);
    for (SceneObject* obj : {a, b}) {
        EXPECT_EQ(obj->name(), "FxBoob");
        EXPECT_TRUE(obj->persistent());
        EXPECT_EQ(obj->transform()->parent(), nullptr);
    }
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(ObjectPool, ADespawnedObjectComesBackFirstInFirstOut) {
    SceneObject* a = pool->SpawnObject("FxBoob");
    SceneObject* b = pool->SpawnObject("FxBoob");
    pool->DespawnObject(a);
    pool->DespawnObject(b);
    // A null despawn must be ignored and leave no entry in the queue, or the spawns below would
    // not return a and then b.
    pool->DespawnObject(nullptr);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Events(a), "returned;");

    EXPECT_EQ(pool->SpawnObject("FxBoob"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(Events(a), "returned;retrieved FxBoob;");
    // A reused object must take the new position and rotation even when it is handed out inactive.
    EXPECT_EQ(pool->SpawnObject("FxBoob", {2, 3, 0}, 90, false), b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform()->position(), engine::Vec3(2, 3, 0));
    EXPECT_FLOAT_EQ(b->transform()->rotation(), 90);
    EXPECT_EQ(made, 2);

    // Both pooled objects are out again, so the queue is empty and a third copy is made.
    SceneObject* c = pool->SpawnObject("FxBoob", {-1, 4, 0}, 45);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(c->transform()->position(), engine::Vec3(-1, 4, 0));
    EXPECT_FLOAT_EQ(c->transform()->rotation(), 45);
}

TEST_F(ObjectPool, EachTemplateNameHasItsOwnQueue) {
    SceneObject* smoke = pool->SpawnObject("FxCollisionSmoke");
    pool->DespawnObject(smoke);
    SceneObject* health = pool->SpawnObject("Health");
    EXPECT_NE(health, smoke);
    EXPECT_EQ(pool->SpawnObject("FxCollisionSmoke"), smoke);
}

TEST_F(ObjectPool, AnObjectDestroyedWhilePooledIsReplacedWithAWarning) {
    SceneObject* a = pool->SpawnObject("FxBoob");
    pool->DespawnObject(a);
    // The object dies while the queue still holds it. The next spawn must notice the dead entry,
    // warn and make a second copy instead of returning it.
    h.scene().Destroy(a);
    h.Step();
    SceneObject* fresh = pool->SpawnObject("FxBoob");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(h.log().Count("Dequeued null gameObject (FxBoob) from pool."), 1);
}

TEST_F(ObjectPool, EmptyingDestroysPooledObjectsButNotSpawnedOnes) {
    // Ref turns empty when its object is destroyed, so it can be tested afterwards where a raw
    // pointer would dangle.
    Ref<SceneObject> pooledBoob = pool->SpawnObject("FxBoob");
    Ref<SceneObject> pooledSmoke = pool->SpawnObject("FxCollisionSmoke");
    Ref<SceneObject> inUse = pool->SpawnObject("FxBoob");
    pool->DespawnObject(pooledBoob);
    pool->DespawnObject(pooledSmoke);

    // Names one template, so the pooled smoke object has to survive until the call without a name.
    pool->EmptyPool("FxBoob");
    h.Step();
    EXPECT_FALSE(pooledBoob);
    EXPECT_TRUE(pooledSmoke);
    EXPECT_TRUE(inUse);

    pool->EmptyPool();
    h.Step();
    EXPECT_FALSE(pooledSmoke);
    EXPECT_TRUE(inUse);
    pool->SpawnObject("FxCollisionSmoke");
    // Three copies were made above. The pooled smoke is gone, so this spawn has to make the
    // fourth.
    EXPECT_EQ(made, 4);
}

TEST_F(ObjectPool, PermanentlyDestroyingATemplateDeactivatesAndDestroysItsPooledObjects) {
    Ref<SceneObject> a = pool->SpawnObject("FxBoob");
    pool->DespawnObject(a);
    a->SetActive(true);  // reactivated behind the pool's back
    pool->PermanentlyDestroyObjectsOfType("FxBoob");
    // Deactivation is checked before the step because it must take effect at once, while the
    // destruction completes in the step.
    EXPECT_FALSE(a->activeSelf());
    h.Step();
    EXPECT_FALSE(a);
    pool->SpawnObject("FxBoob");
    EXPECT_EQ(made, 2);
    // The queue must be dropped along with its objects; a leftover dead entry would bring the
    // warning.
    EXPECT_FALSE(h.log().Contains("Dequeued null"));
}

TEST_F(ObjectPool, ADestroyedManagerSpawnsNothing) {
    h.scene().Destroy(pool->gameObject());
    // Asked before any step has run, so the manager must refuse as soon as it is marked for
    // destruction.
    EXPECT_EQ(pool->SpawnObject("FxBoob"), nullptr);
    EXPECT_EQ(made, 0);
}

TEST_F(ObjectPool, AFactoryWithoutTheTemplateSpawnsNothing) {
    // A factory signals an unknown template with null, which the pool must pass on without trying
    // to name or place it.
    pool->SetTemplateFactory([](const std::string&, engine::Transform*) { return nullptr; });
    EXPECT_EQ(pool->SpawnObject("Missing"), nullptr);
}

TEST(ObjectPoolDefaults, WithoutAFactoryCopiesAreInstancesOfTheTemplateAtThatPath) {
    engine::test::TempAssets assets;
    assets.Write("Effects/Spark.json", R"({"name": "Spark", "children": [{"name": "Glow"}]})");
    engine::Harness h;
    auto* pool = h.Create("Pool")->AddComponent<ObjectPoolManager>();
    EXPECT_EQ(pool->_initialCapacity, 32);

    SceneObject* obj = pool->SpawnObject("Effects/Spark");
    ASSERT_NE(obj, nullptr);
    // The name is the full path and not the "Spark" of the template, as the pool finds the queue
    // by it on return.
    EXPECT_EQ(obj->name(), "Effects/Spark") << "named for its queue";
    EXPECT_NE(obj->transform()->Find("Glow"), nullptr);
    EXPECT_TRUE(obj->persistent());

    EXPECT_EQ(pool->SpawnObject("Effects/Missing"), nullptr);
    // The missing template must be reported, and just once for the one failed spawn.
    EXPECT_EQ(h.log().Count("Effects/Missing"), 1);
}

}  // namespace
}  // namespace game
