/*
 * Checks that loading a scene file swaps the harness's scene contents, and that a failed load
 * leaves them alone. Scene files are written under Scenes/ in a temporary assets root and loaded
 * by bare name. References are followed from one root object to another, since ids are shared by
 * the whole file.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::test;

namespace {

class SceneLoaderTest : public testing::Test {
  protected:
    TempAssets assets;
    Harness h;
};

TEST_F(SceneLoaderTest, ReplacesTheSceneAndSharesIdsAcrossItsObjects) {
    // The referring objects come first and their targets last, so references can only be right if
    // the whole file is built before they are resolved.
    assets.Write("Scenes/Level.json", R"({"objects": [
        {"name": "Canvas", "children": [{"name": "Play", "components": [
            {"type": "Lever", "onPress": ["#manager:Beacon.Ping"]},
            {"type": "Hiker", "target": "#manager", "buddy": "#keeper:Hiker"}]}]},
        {"name": "Manager", "id": "manager", "components": [{"type": "Beacon"}]},
        {"name": "Keeper", "id": "keeper", "components": [{"type": "Hiker", "speed": 8}]}
    ]})");
    SceneObject* kept = h.Create("Kept");
    kept->DontDestroyOnLoad();
    // Held as a Ref because the load destroys the object; a raw pointer could not be asked whether
    // it is gone.
    Ref<SceneObject> dropped = h.Create("Dropped");

    ASSERT_TRUE(SceneLoader::LoadScene("Level"));
    EXPECT_FALSE(h.log().Contains("expected"));
    EXPECT_FALSE(dropped);
    EXPECT_EQ(h.scene().Find("Kept"), kept);
    SceneObject* play = h.scene().Find("Canvas/Play");
    ASSERT_NE(play, nullptr);
    auto* hiker = play->GetComponent<Hiker>();
    EXPECT_EQ(hiker->targetAtAwake, h.scene().Find("Manager"))
        << "objects later in the file exist before Awake";
    // Read through the pointer captured in Awake.
    EXPECT_FLOAT_EQ(hiker->buddyAtAwake->speed, 8);
    play->GetComponent<Lever>()->onPress.Invoke();
    EXPECT_EQ(h.scene().Find("Manager")->GetComponent<Beacon>()->calls, (std::vector<std::string>{"Ping"}));
}

TEST_F(SceneLoaderTest, MissingOrMisshapenSceneKeepsTheCurrentOneAndSaysWhy) {
    // Valid JSON, but a bare list where the loader needs an object with an "objects" key.
    // "Nowhere" has no file at all.
    assets.Write("Scenes/Flat.json", R"([{"name": "A"}])");
    h.Create("Current");
    for (const char* name : {"Nowhere", "Flat"}) {
        h.log().Clear();
        EXPECT_FALSE(SceneLoader::LoadScene(name));
        ASSERT_EQ(h.log().Lines().size(), 1u) << name;
        EXPECT_NE(h.log().Lines()[0].text.find("Scenes/" + std::string(name) + ".json"), std::string::npos);
    }
    EXPECT_NE(h.scene().Find("Current"), nullptr);
}

}  // namespace
