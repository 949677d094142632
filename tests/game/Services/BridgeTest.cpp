/*
 * Drives the Bridge singleton inside a booted service scene and judges it by what it leaves
 * behind: the event file, the log, the opened addresses and the objects in the scene. A test that
 * needs special start-up behaviour changes its sandbox before it builds the scene, because the
 * scene takes the sandbox in its constructor.
 */
#include <gtest/gtest.h>

#include "game/Services/ServicesScene.h"

using namespace game;

namespace {

// Keeps the order of the event file. Names of "ad_impression" events are dropped so that ad
// traffic during the waits cannot upset the exact comparisons below.
std::vector<std::string> AnalyticsNames(test::ServicesScene& scene) {
    std::vector<std::string> names;
    for (const auto& e : scene.Events())
        if (e["sdk"] == "analytics" && e["name"] != "ad_impression") names.push_back(e["name"]);
    return names;
}

TEST(Bridge, LevelEventsWaitForAnalyticsAndLeaveInOrder) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    sandbox.dependencySeconds = 2;
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    Bridge* bridge = Bridge::Instance();
    bridge->SendEventLoadLevel(7);
    bridge->SendEventLoadLevel(12);
    bridge->SendEventLoadLevel(105);
    bridge->SendEventShowHint(3);
    bridge->SendEventToFirebase("Room_Buy_Sofa");
    // Start-up takes 2 s, so 1.5 s is still inside it; the further 1 s below brings the total to
    // 2.5 s, past it.
    scene.Advance(1.5f);
    EXPECT_TRUE(AnalyticsNames(scene).empty()) << "held while the analytics service starts";
    scene.Advance(1);
    // Numbers are padded to at least two digits: 7 becomes "07" while 105 stays as it is. The
    // order is that of the calls, across the different kinds of event.
    EXPECT_EQ(AnalyticsNames(scene),
              (std::vector<std::string>{"LevelLoaded_07", "LevelLoaded_12", "LevelLoaded_105", "Hint_03",
                                        "Room_Buy_Sofa"}));
    EXPECT_TRUE(scene.log().Contains("Load Level 07"));
    EXPECT_TRUE(scene.log().Contains("Hint Level 03"));
}

TEST(Bridge, WithoutAnalyticsEventsStayQueued) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    sandbox.dependencies = "updating";
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    Bridge::Instance()->SendEventLoadLevel(1);
    scene.Advance(3);
    EXPECT_TRUE(AnalyticsNames(scene).empty());
    // The empty event file alone would also fit an event that was lost; the queue size shows that
    // it is still held.
    EXPECT_EQ(Bridge::Instance()->LogEventFirebaseOnMainThread.Size(), 1u);
}

TEST(Bridge, PagesOpenTheirConfiguredAddresses) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path());
    scene.Boot();
    // The record of opened addresses is reached through static functions and not through the
    // scene, so it is emptied first to make the count of two depend on this test alone.
    engine::sdk::UrlOpener::ClearOpened();
    Bridge::Instance()->PrivacyPolicy();
    Bridge::Instance()->OpenRate();
    std::vector<std::string> opened = engine::sdk::UrlOpener::Opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("privacy"), std::string::npos);
    EXPECT_NE(opened[1].find("store"), std::string::npos);
}

TEST(Bridge, ASecondBridgeDestroysItself) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path());
    scene.Boot();
    Bridge* first = Bridge::Instance();
    engine::SceneObject* second = scene.harness->Create("Bridge 2");
    second->AddComponent<Bridge>();
    scene.Step();
    // One remaining bridge would also result if the newcomer had replaced the old one, so the
    // identity is checked as well as the count.
    EXPECT_EQ(Bridge::Instance(), first);
    EXPECT_EQ(scene.harness->scene().FindObjectsOfType<Bridge>().size(), 1u);
}

}  // namespace
