/*
 * Exercises the lifetime of a program-wide manager: it is created on the first request or taken
 * from the scene, kept across scene changes, and not created again once destroyed. A request goes
 * through Instance, while a manager placed in a scene also registers through its own Awake, and
 * the tests check that the two routes end in one object. A second manager removes itself at the
 * end of the frame. Object counts show whether a call created something unseen.
 */
#include "game/Singleton/SingletonServices.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/testing/Harness.h"

// The registered instance and the quitting flag live as long as the program, so each test has a manager
// type of its own.
namespace game::test {

struct CreatedManager : SingletonServices<CreatedManager> {};
struct SceneManager : SingletonServices<SceneManager> {};
struct LoadedManager : SingletonServices<LoadedManager> {};
struct EarlyCaller : engine::Component {
    // Keeps what Instance answered during Awake, for the test to compare after the whole template
    // has woken.
    LoadedManager* seen = nullptr;
    void Awake() override { seen = LoadedManager::Instance(); }
};
struct TravellingManager : SingletonServices<TravellingManager> {};
struct TwinManager : SingletonServices<TwinManager> {
    int awakeWork = 0;
    void Awake() override {
        // The base Awake goes first because it settles which manager is the instance, and the
        // check below depends on that. A duplicate then skips the work.
        SingletonServices::Awake();
        if (isInstance()) ++awakeWork;
    }
};
struct QuittingManager : SingletonServices<QuittingManager> {};
struct ContendedManager : SingletonServices<ContendedManager> {};

TEST(SingletonServices, WithoutAManagerInstanceCreatesAnObjectNamedAfterTheType) {
    engine::Harness h;
    CreatedManager* manager = CreatedManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "CreatedManager");
    EXPECT_TRUE(manager->gameObject()->persistent());
    EXPECT_EQ(h.scene().objectCount(), 1u);
    EXPECT_EQ(CreatedManager::Instance(), manager);
    // Still one object, so the second call reused the manager.
    EXPECT_EQ(h.scene().objectCount(), 1u);
}

// Two threads ask at once while none exists: one creates it, both get it (a sanitizer run sees no race).
TEST(SingletonServices, ConcurrentFirstCallsShareOneManager) {
    engine::Harness h;
    ContendedManager* seen[2] = {nullptr, nullptr};
    std::thread other([&] { seen[1] = ContendedManager::Instance(); });
    seen[0] = ContendedManager::Instance();
    other.join();
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(h.scene().objectCount(), 1u);
}

TEST(SingletonServices, AManagerInTheSceneIsTheInstance) {
    engine::Harness h;
    engine::SceneObject* services = h.Create("Services");
    SceneManager* placed = services->AddComponent<SceneManager>();
    EXPECT_EQ(SceneManager::Instance(), placed);
    EXPECT_EQ(h.scene().objectCount(), 1u);
    EXPECT_TRUE(services->persistent());
}

TEST(SingletonServices, AManagerLaterInAWakingTemplateIsFoundNotDuplicated) {
    engine::Harness h;
    // The tree is built asleep, so no Awake runs until Awaken, when every object is already in
    // place.
    engine::SceneObject* root = h.scene().CreateObject("Scene", nullptr, true);
    // The caller comes before the services object, so it can ask for the manager ahead of the
    // manager's own Awake.
    EarlyCaller* caller = h.Create("Caller", root->transform())->AddComponent<EarlyCaller>();
    engine::SceneObject* services = h.Create("Services", root->transform());
    engine::Ref<LoadedManager> placed = services->AddComponent<LoadedManager>();
    h.scene().Awaken(root);
    h.Step();
    ASSERT_TRUE(placed);
    EXPECT_EQ(caller->seen, placed.get());
    EXPECT_EQ(LoadedManager::Instance(), placed.get());
    // Scene, Caller and Services make three; a manager created on demand would be a fourth.
    EXPECT_EQ(h.scene().objectCount(), 3u);
}

TEST(SingletonServices, TheInstanceSurvivesASceneChange) {
    engine::Harness h;
    // A Ref turns false once its object is destroyed, so it can be tested after the unload where a
    // plain pointer would dangle.
    engine::Ref<TravellingManager> manager = TravellingManager::Instance();
    engine::Ref<engine::SceneObject> level = h.Create("Level");
    h.scene().UnloadNonPersistent();
    EXPECT_FALSE(level);
    ASSERT_TRUE(manager);
    EXPECT_EQ(TravellingManager::Instance(), manager.get());
}

TEST(SingletonServices, ASecondManagerDestroysItsOwnObject) {
    engine::Harness h;
    engine::SceneObject* first = h.Create("First");
    TwinManager* original = first->AddComponent<TwinManager>();
    engine::Ref<engine::SceneObject> second = h.Create("Second");
    engine::Ref<TwinManager> twin = second->AddComponent<TwinManager>();
    // Destruction takes effect at the end of a frame, so the twin and its object are gone only
    // after this step.
    h.Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(twin);
    EXPECT_EQ(TwinManager::Instance(), original);
    // Only the original counted its work; the twin's Awake ran too but failed the isInstance
    // check.
    EXPECT_EQ(original->awakeWork, 1);
    EXPECT_FALSE(h.log().Contains("[Singleton]"));
}

TEST(SingletonServices, OnceTheInstanceIsDestroyedInstanceAnswersNull) {
    engine::Harness h;
    QuittingManager* manager = QuittingManager::Instance();
    h.scene().Destroy(manager->gameObject());
    h.Step();
    // Counted after the destruction, so that a manager created by the calls below would show as
    // one more object.
    size_t objects = h.scene().objectCount();
    EXPECT_EQ(QuittingManager::Instance(), nullptr);
    EXPECT_EQ(QuittingManager::Instance(), nullptr);
    EXPECT_EQ(h.scene().objectCount(), objects);
    // One line for each of the two calls above: the message is repeated, not logged just once.
    EXPECT_EQ(
        h.log().Count("[Singleton] Instance 'game::test::QuittingManager' already destroyed on application "
                      "quit. Won't create again - returning null."),
        2);
}

}  // namespace game::test
