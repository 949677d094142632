// The physics module's cost on top of Box2D. Ten ragdolls (11 bodies, 10 hinges each) falling through 50
// static boxes, stepped through our module and, side by side, the same bodies stepped by b2World::Step
// directly (goal: ours ≤ 1.3 × raw). Then one ragdoll level as the game plays it: a ragdoll, the drag
// spring and 10 hazards (goal: ≤ 0.05 ms per step).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
// 150 steps of 0.02 s make 3 simulated seconds per drop, so the 3000 iterations of the first
// benchmark cover 20 drops.
constexpr int kStepsPerDrop = 150;  // then the scene starts again, before everything sleeps

// One body of the ragdoll. Centre and pivot are both measured from the ragdoll's origin, not from
// the parent.
struct Part {
    Vec2 centre;
    Vec2 size;  // size.y == 0: a circle of radius size.x
    // Index into kParts, or -1 for the root. A parent has to stand earlier in the table, because
    // both builders look up its body while they go through the parts in order.
    int parent;
    Vec2 pivot;  // where it hangs on its parent
};

// A stick figure about 1.8 m tall, origin at the chest.
const Part kParts[] = {
    {{0, 0}, {0.4f, 0.6f}, -1, {}},                       // chest
    {{0, 0.55f}, {0.2f, 0}, 0, {0, 0.3f}},                // head
    {{0, -0.55f}, {0.36f, 0.5f}, 0, {0, -0.3f}},          // belly
    {{-0.35f, 0.05f}, {0.12f, 0.4f}, 0, {-0.3f, 0.25f}},  // upper arms
    {{0.35f, 0.05f}, {0.12f, 0.4f}, 0, {0.3f, 0.25f}},
    {{-0.35f, -0.35f}, {0.1f, 0.4f}, 3, {-0.35f, -0.15f}},  // lower arms
    {{0.35f, -0.35f}, {0.1f, 0.4f}, 4, {0.35f, -0.15f}},
    {{-0.1f, -1.05f}, {0.14f, 0.5f}, 2, {-0.1f, -0.8f}},  // upper legs
    {{0.1f, -1.05f}, {0.14f, 0.5f}, 2, {0.1f, -0.8f}},
    {{-0.1f, -1.55f}, {0.12f, 0.5f}, 7, {-0.1f, -1.3f}},  // lower legs
    {{0.1f, -1.55f}, {0.12f, 0.5f}, 8, {0.1f, -1.3f}},
};
constexpr int kPartCount = sizeof(kParts) / sizeof(kParts[0]);

// Ten ragdolls stand 2 m apart from x = -9 to 9, at heights 8, 8.3 and 8.6 in turn. The lowest
// feet start at 8 - 1.8 = 6.2, clear of the highest boxes, whose tops are at 2.15.
Vec2 RagdollOrigin(int i) {
    return {-9.f + 2.f * i, 8.f + 0.3f * static_cast<float>(i % 3)};
}
// The first 25 boxes form a floor at y = -4, from x = -12 to 12. The other 25 are obstacles 1 m
// apart from x = -11.5 to 12.5, alternating between y = 2 and y = 1.
Vec2 BoxCentre(int i) {
    return i < 25 ? Vec2{-12.f + i, -4} : Vec2{-11.5f + 2.f * (i - 25) * 0.5f, 1.f + (i % 2)};
}
Vec2 BoxSize(int i) {
    return i < 25 ? Vec2{0.95f, 1} : Vec2{0.8f, 0.3f};
}

// --- Through the engine ---

// Reacts to every contact of a part, as the game's body parts do.
class PartReaction : public Component {
  public:
    void OnCollisionStay(const Collision2D& c) override {
        // The break force is the one AddRagdoll already gave the hinge, so this costs a tag check
        // and a component lookup without changing how the ragdoll moves. The chest has no hinge,
        // hence the null check.
        if (c.gameObject()->CompareTag("Trap"))
            if (auto* hinge = gameObject()->GetComponent<HingeJoint2D>()) hinge->SetBreakForce(1e6f);
    }
};

void AddRagdoll(Scene& scene, Vec2 origin) {
    RigidBody2D* bodies[kPartCount];
    for (int i = 0; i < kPartCount; ++i) {
        const Part& p = kParts[i];
        SceneObject* o = scene.CreateObject("part");
        o->SetTag("Player");
        o->transform()->SetPosition({origin + p.centre, 0});
        bodies[i] = o->AddComponent<RigidBody2D>();
        if (p.size.y == 0)
            o->AddComponent<CircleCollider2D>()->SetRadius(p.size.x);
        else
            o->AddComponent<BoxCollider2D>()->SetSize(p.size);
        o->AddComponent<PartReaction>();
        // The root hangs on nothing, so it gets no hinge.
        if (p.parent < 0) continue;
        auto* hinge = o->AddComponent<HingeJoint2D>();
        // The anchor is relative to the part's own centre. For the head that is (0, 0.3) - (0,
        // 0.55) = (0, -0.25), a point below its middle.
        hinge->SetAnchor(p.pivot - p.centre);
        hinge->SetUseLimits(true);
        hinge->SetLimits({-60, 60});
        hinge->SetBreakForce(1e6f);
        hinge->SetConnectedBody(bodies[p.parent]);
    }
}

// A collider without a RigidBody2D, which is what makes the box static.
void AddStaticBox(Scene& scene, Vec2 centre, Vec2 size, const char* tag, bool trigger = false) {
    SceneObject* o = scene.CreateObject("box");
    o->SetTag(tag);
    o->transform()->SetPosition({centre, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
}

std::unique_ptr<Harness> EngineRagdolls() {
    auto h = std::make_unique<Harness>(kStep);
    // Every fifth box is a trap, 10 of the 50, so PartReaction takes both of its branches.
    for (int i = 0; i < 50; ++i)
        AddStaticBox(h->scene(), BoxCentre(i), BoxSize(i), i % 5 ? "Untagged" : "Trap");
    for (int i = 0; i < 10; ++i) AddRagdoll(h->scene(), RagdollOrigin(i));
    return h;
}

// --- Box2D alone, the same bodies ---

std::unique_ptr<b2World> RawRagdolls() {
    // Positions and sizes come from the same helpers and table as the engine's scene, so a change
    // there reaches both sides. Values written out here, such as friction and joint limits, have
    // to be kept in step by hand.
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    for (int i = 0; i < 50; ++i) {
        b2BodyDef def;
        def.position.Set(BoxCentre(i).x, BoxCentre(i).y);
        b2PolygonShape shape;
        // SetAsBox takes half extents: a floor box of 0.95 by 1 is passed as 0.475 and 0.5.
        shape.SetAsBox(BoxSize(i).x / 2, BoxSize(i).y / 2);
        world->CreateBody(&def)->CreateFixture(&shape, 0)->SetFriction(0.4f);
    }
    for (int r = 0; r < 10; ++r) {
        b2Body* bodies[kPartCount];
        Vec2 origin = RagdollOrigin(r);
        for (int i = 0; i < kPartCount; ++i) {
            const Part& p = kParts[i];
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(origin.x + p.centre.x, origin.y + p.centre.y);
            def.angularDamping = 0.05f;
            bodies[i] = world->CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = p.size.x;
            b2PolygonShape box;
            box.SetAsBox(p.size.x / 2, p.size.y / 2);
            float area = p.size.y == 0 ? Mathf::PI * p.size.x * p.size.x : p.size.x * p.size.y;
            b2FixtureDef fixture;
            fixture.shape = p.size.y == 0 ? static_cast<b2Shape*>(&circle) : &box;
            // Density is mass over area, so each part weighs 1 whatever its size: the chest covers
            // 0.4 x 0.6 = 0.24 and gets a density of about 4.17.
            fixture.density = 1 / area;
            fixture.friction = 0.4f;
            bodies[i]->CreateFixture(&fixture);
            if (p.parent < 0) continue;
            b2RevoluteJointDef joint;
            // Initialize wants the pivot in world coordinates and derives both local anchors from
            // it, so the bodies must already be at their starting places.
            joint.Initialize(bodies[p.parent], bodies[i], b2Vec2(origin.x + p.pivot.x, origin.y + p.pivot.y));
            joint.enableLimit = true;
            // Box2D works in radians; a third of pi is the 60 degrees used for the engine's
            // hinges.
            joint.lowerAngle = -Mathf::PI / 3;
            joint.upperAngle = Mathf::PI / 3;
            world->CreateJoint(&joint);
        }
    }
    return world;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Steps both worlds in turn within one loop, so that changes in the machine's speed touch both
// sums alike. The reported time is the engine's alone; the raw time appears only in the counters.
void BM_TenRagdolls_OursVsRaw(benchmark::State& state) {
    Log::SetQuiet(true);
    std::unique_ptr<Harness> ours = EngineRagdolls();
    std::unique_ptr<b2World> raw = RawRagdolls();
    double oursTotal = 0, rawTotal = 0;
    int steps = 0;
    for (auto _ : state) {
        // Both worlds restart together, at steps 150, 300 and so on, to compare the same phase of
        // the fall. This happens before the first clock reading, so building the scenes is not
        // measured.
        if (steps > 0 && steps % kStepsPerDrop == 0) {
            ours = EngineRagdolls();
            raw = RawRagdolls();
        }
        Clock::time_point a = Clock::now();
        ours->Step();
        Clock::time_point b = Clock::now();
        // 8 velocity and 3 position iterations. The ratio is only meaningful while the engine's
        // solver does the same amount of work.
        raw->Step(kStep, 8, 3);
        Clock::time_point c = Clock::now();
        oursTotal += Seconds(b - a);
        rawTotal += Seconds(c - b);
        ++steps;
        state.SetIterationTime(Seconds(b - a));
    }
    state.counters["ours_ms"] = 1e3 * oursTotal / steps;
    state.counters["raw_ms"] = 1e3 * rawTotal / steps;
    state.counters["ratio"] = oursTotal / rawTotal;
}
BENCHMARK(BM_TenRagdolls_OursVsRaw)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// --- One ragdoll level ---

// The finger dragging the spring's anchor round and round.
class Finger : public Component {
  public:
    // The path stays within x = -1.5 to 1.5 and y = 0 to 2, well inside the walls. The two axes
    // run at different speeds, so the pull on the ragdoll keeps changing direction.
    void Update() override {
        float t = Time::time();
        transform()->SetPosition({std::cos(t * 2) * 1.5f, 1 + std::sin(t * 3), 0});
    }
};

// A closed room, 10 wide and 11 high inside, whose walls overlap at the corners so that nothing
// can slip out between them.
std::unique_ptr<Harness> RagdollLevel() {
    auto h = std::make_unique<Harness>(kStep);
    Scene& scene = h->scene();
    AddStaticBox(scene, {0, -5}, {12, 1}, "Untagged");
    AddStaticBox(scene, {0, 7}, {12, 1}, "Untagged");
    AddStaticBox(scene, {-5.5f, 1}, {1, 12}, "Untagged");
    AddStaticBox(scene, {5.5f, 1}, {1, 12}, "Untagged");
    const char* tags[] = {"Trap", "Die", "Heo", "Fire", "Audio"};
    // Two hazards per tag, alternating between y = 4 and y = -3. The last two tags are triggers,
    // so 4 of the 10 boxes report overlaps without pushing back.
    for (int i = 0; i < 10; ++i)
        AddStaticBox(scene, {-4.f + 0.9f * i, i % 2 ? -3.f : 4.f}, {0.6f, 0.6f}, tags[i % 5], i % 5 >= 3);
    AddRagdoll(scene, {0, 1});
    SceneObject* anchor = scene.CreateObject("anchor");
    anchor->transform()->SetPosition({0, 1, 0});
    // Kinematic, so the anchor goes where Finger puts it and the spring's force moves only the
    // ragdoll.
    anchor->AddComponent<RigidBody2D>()->SetBodyType(BodyType::Kinematic);
    anchor->AddComponent<Finger>();
    auto* spring = anchor->AddComponent<SpringJoint2D>();
    spring->SetEnableCollision(true);
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(0.94f);
    spring->SetFrequency(3);
    spring->SetDampingRatio(0.77f);
    // All the ragdoll's parts share the name "part". The lookup is dereferenced unchecked, so
    // AddRagdoll has to run first.
    spring->SetConnectedBody(scene.Find("part")->GetComponent<RigidBody2D>());
    return h;
}

void BM_RagdollLevelStep(benchmark::State& state) {
    Log::SetQuiet(true);
    std::unique_ptr<Harness> level = RagdollLevel();
    int steps = 0;
    double touching = 0;  // touching pairs, summed over the steps
    for (auto _ : state) {
        // A fresh level every 750 steps, or 15 simulated seconds. Building it is kept out of the
        // time by pausing the timer.
        if (++steps % (5 * kStepsPerDrop) == 0) {
            state.PauseTiming();
            level = RagdollLevel();
            state.ResumeTiming();
        }
        level->Step();
        // Runs inside the timed part, so reading the pair count is included in the step's cost.
        touching += static_cast<double>(level->scene().System<PhysicsWorld>().contacts().pairCount());
    }
    state.counters["contacts"] = touching / steps;
}
BENCHMARK(BM_RagdollLevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace
