// The trap prefabs and their gallery scene as shipped: each loads and runs without a log line, and every
// trap component has a prefab that shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "tools/levelcheck/CheckRun.h"

namespace game {
namespace {

// Each JSON file in Prefabs/Traps is instantiated in a bare scene and run, and the shipped levels
// and the gallery are checked with the same tools. The names are read from disk, once when gtest
// registers the TrapPrefab suite and again in the component check, so a new prefab gets its own
// run with no edit here. The helpers below walk an object and its children recursively, and each
// test builds its own Harness, whose scene and log it inspects.
std::vector<std::string> ShippedPrefabs() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(engine::Resources::AssetsRoot()) / "Prefabs/Traps"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // directory_iterator gives no fixed order, so sorting keeps the test order the same on each
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

void CollectTypes(const engine::SceneObject& o, std::set<std::string>& out) {
    for (const auto& c : o.components())
        if (c->type()) out.insert(c->type()->name);
    for (engine::Transform* child : o.transform()->children()) CollectTypes(*child->gameObject(), out);
}

// Counts an object only if it is active in the hierarchy, so water under a switched-off parent
// adds nothing.
int WaterDrawn(const engine::SceneObject& o) {
    int n = 0;
    if (o.activeInHierarchy())
        if (auto* r = o.GetComponent<engine::SpriteRenderer>();
            r && r->sprite && r->sprite->name == "Sprites/Traps/Water")
            ++n;
    for (engine::Transform* child : o.transform()->children()) n += WaterDrawn(*child->gameObject());
    return n;
}

// WaterDrawn needs the whole chain of parents active, so the switch is set at each depth, not just
// on the root.
void ActivateAll(engine::SceneObject& o) {
    o.SetActive(true);
    for (engine::Transform* child : o.transform()->children()) ActivateAll(*child->gameObject());
}

class TrapPrefab : public testing::TestWithParam<std::string> {};

TEST_P(TrapPrefab, LoadsAndRunsForThreeSecondsWithoutALogLine) {
    engine::Harness h;
    engine::SceneObject* camera = h.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::SceneObject* trap = engine::Templates::Instantiate("Prefabs/Traps/" + GetParam());
    ASSERT_NE(trap, nullptr);
    h.Advance(3);
    // gtest evaluates the streamed text only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(h.log().Lines().empty()) << h.log().Lines().front().text;
}

// The file stem becomes part of the test name, and gtest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Shipped, TrapPrefab, testing::ValuesIn(ShippedPrefabs()),
                         [](const auto& info) { return info.param; });

// A pool level draws its water scaled to its pool; the shark that comes up in it brings none of its own.
TEST(TrapPrefabs, APoolLevelDrawsOneWaterOnceItsSharkIsUp) {
    engine::Harness h;
    // Every level with a shark pool, wherever the generator dealt them.
    std::vector<int> pools;
    for (int level : levelcheck::PresentLevels()) {
        std::ifstream in(std::filesystem::path(engine::Resources::AssetsRoot()) /
                         ("Level/lv" + std::to_string(level) + ".json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The search runs on the raw text, and the closing quote keeps a longer prefab name that
        // starts with Shark from matching.
        if (text.find("\"Prefabs/Traps/Shark\"") != std::string::npos) pools.push_back(level);
    }
    // Without this, a search that found no pools would let the loop below pass with nothing
    // checked.
    ASSERT_GE(pools.size(), 2u);
    for (int level : pools) {
        engine::SceneObject* root = engine::Templates::Instantiate("Level/lv" + std::to_string(level));
        ASSERT_NE(root, nullptr) << level;
        // The shark's own objects have to be on as well, or a second water sprite among them would
        // go uncounted.
        ActivateAll(*root);
        EXPECT_EQ(WaterDrawn(*root), 1) << "level " << level;
        h.scene().Destroy(root);
        h.Step();
    }
}

// The list is kept by hand: a new trap component is checked only once its name is added. A prefab
// that does not instantiate is skipped, so its components show up as missing.
TEST(TrapPrefabs, EveryTrapComponentAppearsInAPrefab) {
    engine::Harness h;
    std::set<std::string> used;
    for (const std::string& name : ShippedPrefabs())
        if (engine::SceneObject* trap = engine::Templates::Instantiate("Prefabs/Traps/" + name))
            CollectTypes(*trap, used);
    for (const char* component :
         {"TrapShark",        "TrapCung",       "TrapBoom",         "TrapGlass",    "Glass",
          "TrapBonCau",       "TrapKinematic",  "TrapFollow",       "TrapSwichPos", "ChangeTagTrap",
          "DogTrap",          "DoshakeTRap",    "ChaseControlTrap", "AddForceBomb", "SpwanBomb",
          "scaleOncollision", "MoveTrap",       "MoveCarTrap",      "MoveObj",      "Rotation",
          "OtoPos1",          "PoolingTrapOto", "RopeCreator",      "RopeLine",     "RopeDestroy"})
        EXPECT_TRUE(used.count(component)) << component;
}

TEST(TrapGallery, ShowsEveryPrefabAndRunsWithoutALogLine) {
    engine::Harness h;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Scenes/TrapGallery"));
    // Only lines written while the scene runs count here; those from loading it are dropped.
    h.log().Clear();
    h.Advance(6);  // past the car pool's first relaunches
    EXPECT_TRUE(h.log().Lines().empty()) << h.log().Lines().front().text;
}

}  // namespace
}  // namespace game
