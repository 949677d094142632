/*
 * Checks that an instance handed out again by the pool cannot be told from one built fresh from
 * its template. The Drop template puts a LifeLog on its root and another on its child, and both
 * write through one static pointer into the fixture's list, so lifecycle and collision calls can
 * be compared as plain text in the order they ran. MakeWorld sets up the scene and loads the
 * template; after that the tests spawn, destroy and step. Destroyed objects are checked only after
 * a following Step, because the destruction shows up there.
 */
#include "engine/resources/InstancePool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TempAssets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine::test {

// Writes its lifecycle and its collisions into one shared list.
class LifeLog : public Component {
  public:
    // Static because the components are created from JSON, which leaves no place to hand them a
    // list. While it is null, Note drops its text.
    static inline std::vector<std::string>* lines = nullptr;
    std::string label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnCollisionEnter(const Collision2D& c) override { Note("hits " + c.gameObject()->name()); }

    template <class F>
    static void Describe(F& f) {
        f.Field("label", &LifeLog::label);
    }

  private:
    void Note(const std::string& what) {
        if (lines) lines->push_back(label + " " + what);
    }
};
ENGINE_REGISTER_COMPONENT(LifeLog)

namespace {

// The tests count on these values: tag Hazard and rotation 10 must come back after reuse, and the
// labels differ in case from the object names, so "drop hits Drop" reads as label, then the name
// of the object hit.
constexpr const char* DropTemplate = R"({
    "name": "Drop", "tag": "Hazard",
    "transform": {"position": [0, 0], "rotation": 10},
    "components": [{"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.5},
                   {"type": "LifeLog", "label": "drop"}],
    "children": [{"name": "Spark", "components": [{"type": "LifeLog", "label": "spark"}]}]
})";

class InstancePoolTest : public testing::Test {
  protected:
    void SetUp() override {
        assets.Write("Drop.json", DropTemplate);
        LifeLog::lines = &lines;
    }
    // The list is declared after the harness and so dies before it. Without this reset, a callback
    // run while the harness shuts down would write into a dead vector.
    void TearDown() override { LifeLog::lines = nullptr; }

    // A static floor and a dropper above it.
    void MakeWorld(Harness& on) {
        SceneObject* floor = on.scene().CreateObject("Floor");
        floor->transform()->SetPosition({0, -3, 0});
        floor->AddComponent<RigidBody2D>()->SetBodyType(BodyType::Static);
        floor->AddComponent<BoxCollider2D>()->SetSize({8, 1});
        dropper = on.scene().CreateObject("Dropper")->transform();
        dropper->SetPosition({0.3f, 2, 0});
        drop = Templates::Load("Drop");
        // ASSERT leaves only this function, not the test that called it.
        ASSERT_NE(drop, nullptr);
    }

    // Drops `count` instances, each gone `lifetime` seconds after it appears, one every `interval`
    // seconds, from `spawn`; returns every body's pose after each frame.
    template <class Spawn>
    std::string Play(Harness& on, Spawn spawn, int count, float interval, float lifetime) {
        // The text form makes two runs comparable with one string equality, to the stream's
        // default six significant digits.
        std::ostringstream poses;
        for (int i = 0; i < count; ++i) {
            SceneObject* o = spawn();
            o->transform()->SetPosition(dropper->position());
            // The delay exceeds the interval, so lives overlap. With 0.5 and 1.6 seconds, drops
            // appear at frames 0, 30, 60 and 90, and the first goes at about frame 96, so four are
            // about at once.
            on.scene().Destroy(o, lifetime);
            for (int frame = 0; frame < static_cast<int>(interval * 60); ++frame) {
                on.Step();
                // The floor's body is listed too, and the order of the search result becomes part
                // of the text, so a pooled run must match in order as well as in pose.
                for (RigidBody2D* body : on.scene().FindObjectsOfType<RigidBody2D>())
                    poses << body->gameObject()->name() << ' ' << body->position().x << ' '
                          << body->position().y << ' ' << body->rotation() << '\n';
            }
        }
        return poses.str();
    }

    TempAssets assets;
    Harness h;
    std::vector<std::string> lines;
    std::shared_ptr<const Template> drop;
    Transform* dropper = nullptr;
};

TEST_F(InstancePoolTest, AKeptInstanceLivesAgainAsANewOne) {
    MakeWorld(h);
    InstancePool pool;
    SceneObject* first = pool.Spawn(*drop, dropper);
    Ref<SceneObject> firstRef = first;
    Ref<Collider2D> firstCollider = first->GetComponent<Collider2D>();
    // Read now, because the collider reference will be null once this life ends.
    uint64_t firstId = firstCollider->physicsId();
    h.Step();
    SceneObject* spark = first->transform()->Find("Spark")->gameObject();
    // Changes a child's state and, below, the root's tag, so that the second life can show both
    // were put back. It also explains why the spark has no OnDisable line at destruction: it was
    // already disabled here.
    spark->SetActive(false);
    first->SetTag("Spent");
    h.Advance(1);  // it falls, turns and lands
    EXPECT_NE(first->transform()->localPosition(), (Vec3{0, 0, 0}));

    std::vector<std::string> firstLife = lines;
    lines.clear();
    h.scene().Destroy(first);
    h.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"drop OnDisable", "spark OnDestroy", "drop OnDestroy"}));
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(firstCollider);
    EXPECT_EQ(pool.kept(), 1u);
    EXPECT_TRUE(dropper->children().empty());

    lines.clear();
    // Created before the respawn, so the child order shows whether the reused instance goes to the
    // end of the parent's list, as a new one would.
    SceneObject* other = h.scene().CreateObject("Other", dropper);
    SceneObject* second = pool.Spawn(*drop, dropper);
    EXPECT_EQ(second, first) << "the kept memory";
    EXPECT_EQ(pool.kept(), 0u);
    EXPECT_FALSE(firstRef) << "references to the life before stay null";
    h.Step();
    // As the template built it, after what came before it under the parent.
    EXPECT_EQ(dropper->children(), (std::vector<Transform*>{other->transform(), second->transform()}));
    EXPECT_EQ(second->tag(), "Hazard");
    EXPECT_TRUE(second->transform()->Find("Spark")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(second->transform()->localRotation(), 10);
    // Two LifeLogs with Awake, OnEnable and Start each make six lines. What follows them in the
    // first life begins with the spark's OnDisable, which has no counterpart yet.
    EXPECT_EQ(lines, (std::vector<std::string>(firstLife.begin(), firstLife.begin() + 6)));
    // A higher id shows that the collider was registered with physics anew, not merely switched
    // back on.
    EXPECT_GT(second->GetComponent<Collider2D>()->physicsId(), firstId);
    EXPECT_NE(second->GetComponent<RigidBody2D>()->velocity(), (Vec2{0, 0})) << "a new body that falls";
}

TEST_F(InstancePoolTest, KeptInstancesPlayAsNewOnesWould) {
    // Several bodies about at once, each landing on the one before: the same poses and the same
    // collisions, frame by frame, as instances made and freed each time.
    MakeWorld(h);
    std::string made = Play(
        h, [&] { return Templates::Instantiate(*drop, dropper); }, 8, 0.5f, 1.6f);
    std::vector<std::string> madeLines = lines;
    // Guards the comparison below: if no drop had landed on another, equal logs would say little
    // about collisions.
    ASSERT_NE(std::count(madeLines.begin(), madeLines.end(), "drop hits Drop"), 0);

    lines.clear();
    Harness again;  // a world of its own, as new as the first one
    // Points dropper and drop at the second world, so the spawn lambda below must come after it.
    // The first world is not stepped again and adds nothing to the shared list.
    MakeWorld(again);
    InstancePool pool;
    // Two are ready, but four are about by frame 90, so the third and fourth are built on demand;
    // the fifth, at frame 120, can take the one that went at about frame 96. The list was cleared
    // before this call, so the equal logs also show that preparing instances runs no LifeLog
    // callback.
    pool.Prepare(*drop, 2, again.scene());  // made ahead, then made on demand, then kept ones again
    EXPECT_EQ(pool.kept(), 2u);
    std::string pooled = Play(
        again, [&] { return pool.Spawn(*drop, dropper); }, 8, 0.5f, 1.6f);
    EXPECT_EQ(pooled, made);
    EXPECT_EQ(lines, madeLines);
}

TEST_F(InstancePoolTest, AnInstanceThatLostAPartIsFreedNotReused) {
    MakeWorld(h);
    InstancePool pool;
    SceneObject* first = pool.Spawn(*drop, dropper);
    h.Step();
    first->transform()->Find("Spark")->SetParent(nullptr);
    h.scene().Destroy(first);
    h.Step();
    SceneObject* second = pool.Spawn(*drop, dropper);
    ASSERT_NE(second, nullptr);
    // The first instance's Spark was moved to the scene root, so finding one here means this
    // instance was built whole.
    EXPECT_NE(second->transform()->Find("Spark"), nullptr);
    EXPECT_EQ(pool.kept(), 0u);
}

}  // namespace
}  // namespace engine::test
