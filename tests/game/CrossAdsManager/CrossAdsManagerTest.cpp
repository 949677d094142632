/*
 * Runs cross-promotion from end to end: a remote list names the videos, a local server delivers
 * them, the manager stores them as files, and a slot then shows one. Tests that need videos first
 * wait for the downloads to be logged, then advance game time to pass the reveal delay. The server
 * and folder belong to the fixture, so a test can build two scenes in turn over the same data,
 * like two runs of the game. Each scene has its own log, which is why download lines can be
 * counted afresh.
 */
#include <gtest/gtest.h>

#include "engine/sdk/LocalHttpServer.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/Services/ServicesScene.h"

using namespace game;

namespace {

class CrossAdsTest : public testing::Test {
  protected:
    // The two videos differ in length and content, so a file stored under the wrong id would be
    // noticed.
    CrossAdsTest() {
        server.Serve("/v3.mp4", std::string(4096, '3'));
        server.Serve("/v5.mp4", std::string(2048, '5'));
    }
    // Id 3 is at index 0 and id 5 at index 1. Fields are split at dashes, so the addresses used
    // here must not contain one.
    std::string List() const {
        return "3-" + server.Url("/v3.mp4") + "-https://example.com/three-Three;5-" + server.Url("/v5.mp4") +
               "-https://example.com/five-Five";
    }
    // The list reaches the game as a remote config value, so it has to be in the sandbox before
    // the scene is built.
    engine::sdk::Sandbox WithList(const std::string& list) {
        engine::sdk::Sandbox s = test::QuickSandbox();
        s.remoteConfig.values = {{"ad_inhouse", list}};
        return s;
    }
    // Files are named after the promotion's id, not after its place in the list.
    std::filesystem::path Cache(int id) const {
        return folder.path() / ("cache" + std::to_string(id) + ".mp4");
    }
    // Boots and waits until `downloads` videos have been stored.
    void Run(test::ServicesScene& scene, int downloads) {
        scene.Boot();
        // The downloads are real requests to the local server, so the number of frames they take
        // is not fixed. A failed ASSERT leaves only Run, and the calling test carries on.
        ASSERT_TRUE(scene.StepUntil([&] { return scene.log().Count("Completed Download!") == downloads; }));
    }

    engine::test::LocalHttpServer server;
    engine::test::TempFolder folder;
};

TEST_F(CrossAdsTest, VideosDownloadOnceIntoTheDataFolderAndAreRemembered) {
    {
        // The inner block destroys the first scene before the second one opens the same folder.
        test::ServicesScene scene(folder.path(), WithList(List()));
        Run(scene, 2);
        EXPECT_EQ(CrossAdsManager::CrossAdsTotal(), 2);
        EXPECT_EQ(engine::test::ReadText(Cache(3)), std::string(4096, '3'));
        EXPECT_TRUE(std::filesystem::exists(Cache(5)));
        std::optional<CrossAdsInfo> first = CrossAdsManager::Instance()->LoadCrossAdsInfo(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->id, 3);
        // The record is stored under the list index, while the video file uses the id. The two
        // numbers differ here: index 0 holds id 3.
        EXPECT_EQ(scene.store().GetString("CROSS_ADS_INFO0"), first->ToJson());
        EXPECT_TRUE(scene.log().Contains("Downloading..." + server.Url("/v3.mp4")));
    }
    {
        test::ServicesScene second(folder.path(), WithList(List()));
        second.Boot();
        second.Advance(2);
        // The condition is never met, so this uses up its whole limit and gives an unwanted
        // download time to show itself.
        second.StepUntil([] { return false; }, 0.2);
        // The server is shared by both runs, so the total stays at the two requests of the first.
        EXPECT_EQ(server.TotalRequests(), 2) << "a second run downloads nothing";
        EXPECT_FALSE(second.log().Contains("Downloading..."));
    }
}

TEST_F(CrossAdsTest, AFailedDownloadIsLoggedAndStoresNothing) {
    // Both failures have to leave the same state behind. Only the log line differs, telling a page
    // that was not found from an address that was refused.
    struct Case {
        const char* name;
        std::string videoUrl;
        const char* logLine;
    };
    const Case cases[] = {
        {"404", server.Url("/missing.mp4"), "Download Error: HTTP/1.1 404"},
        {"file address", "file:///etc/hostname", "web request refused"},
    };
    for (const Case& c : cases) {
        // Each case has a folder of its own, so neither a file nor a record can come from the
        // other case.
        engine::test::TempFolder data;
        test::ServicesScene scene(data.path(),
                                  WithList("4-" + c.videoUrl + "-https://example.com/four-Four"));
        scene.Boot();
        ASSERT_TRUE(scene.StepUntil([&] { return scene.log().Contains("Download Error: "); })) << c.name;
        EXPECT_TRUE(scene.log().Contains(c.logLine)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(data.path() / "cache4.mp4")) << c.name;
        EXPECT_EQ(scene.store().GetString("CROSS_ADS_INFO0"), "") << c.name;
        // The total counts the entries in the list, not the stored videos, so it is 1 even though
        // nothing was downloaded.
        EXPECT_EQ(CrossAdsManager::CrossAdsTotal(), 1) << c.name;
    }
}

TEST_F(CrossAdsTest, AChangedIdAtAnIndexDownloadsTheNewVideoAndKeepsTheOldFile) {
    {
        test::ServicesScene scene(folder.path(), WithList(List()));
        Run(scene, 2);
    }
    // Index 0 still has the record for id 3 from the first run. The new list puts id 8 there, and
    // this mismatch is what calls for a download.
    server.Serve("/v8.mp4", "eight");
    test::ServicesScene scene(folder.path(),
                              WithList("8-" + server.Url("/v8.mp4") + "-https://example.com/8-Eight"));
    scene.Boot();
    ASSERT_TRUE(scene.StepUntil([&] { return scene.log().Contains("Completed Download!"); }));
    EXPECT_EQ(CrossAdsManager::Instance()->LoadCrossAdsInfo(0)->id, 8);
    // Replacing the record does not delete the earlier video, so files of past promotions stay in
    // the folder.
    EXPECT_TRUE(std::filesystem::exists(Cache(3)));
    EXPECT_EQ(engine::test::ReadText(Cache(8)), "eight");
}

TEST_F(CrossAdsTest, ASlotShowsARandomDownloadedPromotionAndATapOpensItsPage) {
    test::ServicesScene scene(folder.path(), WithList(List()));
    Run(scene, 2);
    CrossAdsManager* crossAds = CrossAdsManager::Instance();
    engine::SceneObject* slot = scene.harness->Create("Slot");
    auto* rect = slot->AddComponent<engine::RectTransform>();
    crossAds->ShowCrossAds(rect, 0.5f);
    // The panel moves into the slot immediately. Only its content waits for the delay.
    EXPECT_EQ(crossAds->crossAdsPanel->transform()->parent(), slot->transform());
    EXPECT_FALSE(crossAds->objCrossAds->activeSelf()) << "revealed after the delay";
    // Long enough for both the delay and the entrance, so scale and opacity can be compared with
    // their final value of 1.
    scene.Advance(0.9f);
    EXPECT_TRUE(crossAds->objCrossAds->activeSelf());
    EXPECT_TRUE(crossAds->videoPlayer->isPlaying());
    EXPECT_TRUE(crossAds->viewFrame->GetComponent<engine::UiImage>()->sprite())
        << "the frame shows the video";
    EXPECT_NEAR(crossAds->viewFrame->transform()->localScale().x, 1, 1e-3);
    EXPECT_NEAR(crossAds->viewFrameCanvasGroup->alpha(), 1, 1e-3);
    // The choice is random, so the checks that follow compare with the chosen record instead of a
    // fixed name.
    EXPECT_TRUE(crossAds->input.gameName == "Three" || crossAds->input.gameName == "Five");
    EXPECT_EQ(crossAds->textGameName->text(), crossAds->input.gameName);

    // The list of opened addresses is static, so it is emptied before the tap is counted.
    engine::sdk::UrlOpener::ClearOpened();
    crossAds->crossAdsPanel->ClickCrossAds();
    EXPECT_EQ(engine::sdk::UrlOpener::Opened(), std::vector<std::string>{crossAds->input.gameUrl});
    // Without a connection, a tap replaces the game's name with a message and opens nothing, so
    // the count below stays at 1.
    scene.sandbox().online = false;
    crossAds->crossAdsPanel->ClickCrossAds();
    EXPECT_EQ(crossAds->textGameName->text(), "Connect Internet!");
    EXPECT_EQ(engine::sdk::UrlOpener::Opened().size(), 1u);

    // The hide request names no slot and still hides the one shared panel.
    Bridge::Instance()->HideCrossAds(nullptr);
    EXPECT_FALSE(crossAds->crossAdsPanel->gameObject()->activeSelf());
}

TEST_F(CrossAdsTest, HidingCancelsAPendingRevealAndStopsThePlayingVideo) {
    test::ServicesScene scene(folder.path(), WithList(List()));
    Run(scene, 2);
    CrossAdsManager* crossAds = CrossAdsManager::Instance();
    auto* rect = scene.harness->Create("Slot")->AddComponent<engine::RectTransform>();

    // Hidden inside the reveal delay: it stays hidden and silent.
    crossAds->ShowCrossAds(rect, 0.5f);
    // The hide comes 0.2 s in, before the reveal. The full second that follows would bring the
    // content up if the pending reveal were still alive.
    scene.Advance(0.2f);
    Bridge::Instance()->HideCrossAds(nullptr);
    scene.Advance(1);
    EXPECT_FALSE(crossAds->crossAdsPanel->gameObject()->activeSelf());
    EXPECT_FALSE(crossAds->objCrossAds->activeSelf());
    EXPECT_FALSE(crossAds->viewFrame->activeSelf());
    EXPECT_FALSE(crossAds->videoPlayer->isPlaying());

    // Hidden once revealed: the video stops with the view.
    crossAds->ShowCrossAds(rect, 0.5f);
    scene.Advance(0.9f);
    // Playback has to be confirmed first, otherwise the check after hiding would pass without
    // anything having been stopped.
    ASSERT_TRUE(crossAds->videoPlayer->isPlaying());
    Bridge::Instance()->HideCrossAds(nullptr);
    EXPECT_FALSE(crossAds->videoPlayer->isPlaying());

    // A second slot taking the view inside the first one's delay is revealed once, on its own delay.
    crossAds->ShowCrossAds(rect, 0.5f);
    // The second show starts at 0.3 s. At 0.6 s the first one would have been revealed, but the
    // second is only 0.3 s old, so the content has to be hidden. At 0.9 s the second is 0.6 s old
    // and has to be visible.
    scene.Advance(0.3f);
    crossAds->ShowCrossAds(rect, 0.5f);
    scene.Advance(0.3f);
    EXPECT_FALSE(crossAds->objCrossAds->activeSelf()) << "the first slot's reveal was cancelled";
    scene.Advance(0.3f);
    EXPECT_TRUE(crossAds->objCrossAds->activeSelf());
    EXPECT_TRUE(crossAds->videoPlayer->isPlaying());
}

TEST_F(CrossAdsTest, ASlotShownBeforeAnyVideoExistsShowsNothingVisible) {
    // This test puts no promotion list into the sandbox, so there is no video to choose from.
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    CrossAdsManager* crossAds = CrossAdsManager::Instance();
    engine::SceneObject* slot = scene.harness->Create("Slot");
    auto* rect = slot->AddComponent<engine::RectTransform>();
    crossAds->ShowCrossAds(rect, 0.5f);
    scene.Advance(1);
    // The panel is active because showing attaches it at once, but its content stays hidden even
    // after the delay. An active panel therefore does not mean that the player sees a promotion.
    EXPECT_TRUE(crossAds->crossAdsPanel->gameObject()->activeSelf());
    EXPECT_FALSE(crossAds->objCrossAds->activeSelf());
    EXPECT_FALSE(crossAds->videoPlayer->isPlaying());
}

}  // namespace
