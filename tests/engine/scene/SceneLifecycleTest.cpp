/*
 * Pins down the order in which the scene calls component callbacks, and how transforms compose
 * through parents. Recorder writes its callbacks into one shared journal as "label.Callback"; a
 * test sets up objects, runs frames with Step and mostly compares the whole journal, so an extra
 * or missing callback fails just as a wrong order does. The journal outlives a single test, so the
 * fixture clears it first, and tests clear it again between phases to look at one stretch alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes every callback it receives into the journal.
class Recorder : public Component {
  public:
    std::string label = "r";
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// Adds a Recorder whose Awake already carries the given label. Reactivating the object is what
// fires Awake and OnEnable, before this returns; if the object was inactive to begin with it stays
// so, and both callbacks wait.
Recorder* AddRecorder(SceneObject* o, const std::string& label) {
    // Label must be set before Awake, so build the object inactive.
    bool wasActive = o->activeSelf();
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->label = label;
    o->SetActive(wasActive);
    return r;
}

class SceneLifecycle : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
    // 1/50 s frames line up with the 0.02 s physics step: exactly one step per frame.
    Harness h{0.02f};
};

// Awake and OnEnable come at once, before any frame runs. Start waits for the first frame and is
// absent from the second.
TEST_F(SceneLifecycle, FrameOrderIsAwakeEnableStartFixedUpdateLate) {
    AddRecorder(h.Create("a"), "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Both components wake in the order they were added, and each gets its OnEnable before the next
// one's Awake. So x cannot count on y being awake in its own OnEnable.
TEST_F(SceneLifecycle, AwakeAndEnableArePairedPerComponent) {
    SceneObject* o = h.Create("o");
    o->SetActive(false);
    o->AddComponent<Recorder>()->label = "x";
    o->AddComponent<Recorder>()->label = "y";
    o->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable"}));
}

// A component that creates another object during its Update.
class Spawner : public Component {
  public:
    void Update() override {
        // Without this guard a new child would appear in each frame and mix its callbacks into the
        // journal.
        if (spawned) return;
        spawned = true;
        AddRecorder(scene().CreateObject("child"), "c");
    }
    bool spawned = false;
};

// The child wakes inside the Spawner's Update, yet it gets no LateUpdate in that same frame: its
// Start and steps all begin with the next one.
TEST_F(SceneLifecycle, ObjectCreatedDuringAFrameStartsOnTheNextFrame) {
    h.Create("s")->AddComponent<Spawner>();
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    SceneObject* parent = h.Create("p");
    AddRecorder(parent, "p");
    AddRecorder(h.Create("k", parent->transform()), "k");
    h.Step();
    journal.clear();
    // Refs rather than raw pointers, because they are read again after the objects are gone.
    Ref<SceneObject> parentRef = parent;
    Ref<Recorder> childRecorder = h.scene().Find("p/k")->GetComponent<Recorder>();
    h.scene().Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(journal.empty());
    h.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    // Marked objects get no further steps: only their disable and destroy callbacks.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p.OnDisable", "k.OnDisable", "k.OnDestroy", "p.OnDestroy"}));
    EXPECT_EQ(h.scene().objectCount(), 0u);
    journal.clear();
    h.Step();
    EXPECT_TRUE(journal.empty());
}

// Switching off the parent leaves the child's own flag (activeSelf) true and changes only
// activeInHierarchy. That is why the child comes back with its parent, without a second Awake or
// Start.
TEST_F(SceneLifecycle, DeactivationDisablesTheSubtreeAndReactivationDoesNotAwakeAgain) {
    SceneObject* parent = h.Create("p");
    AddRecorder(h.Create("k", parent->transform()), "k");
    h.Step();
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(h.scene().Find("p/k")->activeInHierarchy());
    EXPECT_TRUE(h.scene().Find("p/k")->activeSelf());
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"k.OnDisable"}));
    journal.clear();
    parent->SetActive(true);
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"k.OnEnable", "k.FixedUpdate", "k.Update", "k.LateUpdate"}));
}

// Setting the label after AddComponent works here because an inactive object holds back Awake,
// even over three frames.
TEST_F(SceneLifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
    SceneObject* o = h.Create("o");
    o->SetActive(false);
    o->AddComponent<Recorder>()->label = "i";
    h.Step(3);
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"i.Awake", "i.OnEnable"}));
}

// Awake depends on the object being active, while OnEnable and Start also need the component
// enabled. SetEnabled(false) has to come before activation, or OnEnable would already have fired.
TEST_F(SceneLifecycle, DisabledComponentSkipsStepsButWasAwoken) {
    SceneObject* o = h.Create("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->label = "d";
    r->SetEnabled(false);
    o->SetActive(true);
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"d.Awake"}));
    journal.clear();
    r->SetEnabled(true);
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"d.OnEnable", "d.Start", "d.FixedUpdate", "d.Update",
                                                 "d.LateUpdate"}));
}

// Destroys the component alone: the object and its Transform live on, and the Ref turns null once
// the frame has ended.
TEST_F(SceneLifecycle, RefReadsNullOnceTheComponentIsDestroyed) {
    SceneObject* o = h.Create("o");
    Ref<Recorder> r = o->AddComponent<Recorder>();
    Ref<Transform> t = o->transform();
    h.scene().Destroy(r.get());
    h.Step();
    EXPECT_FALSE(r);
    EXPECT_TRUE(t);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(SceneLifecycle, FixedStepsFollowScaledTime) {
    auto* r = AddRecorder(h.Create("a"), "a");
    (void)r;
    // Uses up the first frame, which holds Start, at normal speed before counting begins.
    h.Step();
    journal.clear();
    Time::SetTimeScale(0.5f);
    h.Step(4);  // 4 frames of 0.01 s game time = 2 steps
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 2);
    journal.clear();
    // With time stopped no physics step comes due, but Update still runs once per frame.
    Time::SetTimeScale(0);
    h.Step(10);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 10);
}

// The parent scales the child's offset (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and adds
// its own (1, 2), which gives (1, 4).
TEST(Transform, WorldPlacementComposesThroughParents) {
    Harness h;
    SceneObject* parent = h.Create("p");
    SceneObject* child = h.Create("c", parent->transform());
    parent->transform()->SetLocalPosition({1, 2, 0});
    parent->transform()->SetLocalRotation(90);
    parent->transform()->SetLocalScale({2, 2, 1});
    child->transform()->SetLocalPosition({1, 0, 0});
    Vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_NEAR(child->transform()->rotation(), 90, 1e-4);
    child->transform()->SetPosition({5, 5, 0});
    EXPECT_NEAR(child->transform()->position().x, 5, 1e-5);
    EXPECT_NEAR(child->transform()->position().y, 5, 1e-5);
    // Re-parenting keeps the world placement unless asked otherwise.
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().x, 5, 1e-5);
    EXPECT_NEAR(child->transform()->rotation(), 90, 1e-4);
    // Passing false keeps the local values instead. The local x stays 5; keeping the world
    // placement would have made it 1.5, since (5 - 1, 5 - 2) turned back by 90 degrees and halved
    // is (1.5, -2).
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_NEAR(child->transform()->localPosition().x, 5, 1e-5);
}

// Mirroring flips x after the child's own rotation is applied. At 30 degrees the child's right is
// (0.87, 0.5) in the parent and (-0.87, 0.5) in the world.
TEST(Transform, MirroredParentReversesChildRotation) {
    Harness h;
    SceneObject* parent = h.Create("p");
    SceneObject* child = h.Create("c", parent->transform());
    parent->transform()->SetLocalMirrored(true);
    child->transform()->SetLocalPosition({1, 0, 0});
    child->transform()->SetLocalRotation(30);
    EXPECT_NEAR(child->transform()->position().x, -1, 1e-5);
    EXPECT_TRUE(child->transform()->mirrored());
    Vec2 right = child->transform()->right();
    EXPECT_NEAR(right.x, -std::cos(30 * Mathf::Deg2Rad), 1e-5);
    EXPECT_NEAR(right.y, std::sin(30 * Mathf::Deg2Rad), 1e-5);
}

}  // namespace
