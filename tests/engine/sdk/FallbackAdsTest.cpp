/*
 * Runs the fallback ad network from initialization through load to show and checks what its
 * listener is told. One listener object receives the three kinds of callbacks and writes them as
 * short texts into one recorder, so a test can compare the order across phases. The calls depend
 * on each other: initialization has to finish before a load, and the load before a show, which is
 * why the clock is moved on after each call.
 */
#include <gtest/gtest.h>

#include "engine/sdk/EventRecorder.h"
#include "engine/sdk/FallbackAds.h"
#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// Notes have the form of an event, then the placement, then the state or error name, for example
// "complete Rewarded_Android SKIPPED". The expected texts in the tests depend on this exact
// spelling.
class Listener : public FallbackInitializationListener,
                 public FallbackLoadListener,
                 public FallbackShowListener {
  public:
    test::EventRecorder events;
    void OnInitializationComplete() override { events.Note("init"); }
    // The free-text message is dropped here and in the other failure callbacks, so tests depend on
    // the error name and not on wording.
    void OnInitializationFailed(FallbackInitError e, const std::string&) override {
        events.Note(std::string("init failed ") + ToString(e));
    }
    void OnAdLoaded(const std::string& p) override { events.Note("loaded " + p); }
    void OnAdFailedToLoad(const std::string& p, FallbackLoadError e, const std::string&) override {
        events.Note("load failed " + p + " " + ToString(e));
    }
    void OnShowFailure(const std::string& p, FallbackShowError e, const std::string&) override {
        events.Note("show failed " + p + " " + ToString(e));
    }
    void OnShowStart(const std::string& p) override { events.Note("start " + p); }
    void OnShowClick(const std::string& p) override { events.Note("click " + p); }
    void OnShowComplete(const std::string& p, ShowCompletionState s) override {
        events.Note("complete " + p + " " + ToString(s));
    }
};

TEST(FallbackAds, ShowsCompleteOrSkippedAsTheViewerDid) {
    struct Case {
        ShowOutcome outcome;
        const char* last;
    };
    const Case cases[] = {
        {ShowOutcome::Complete, "complete Rewarded_Android COMPLETED"},
        {ShowOutcome::Skip, "complete Rewarded_Android SKIPPED"},
        {ShowOutcome::Fail, "show failed Rewarded_Android INTERNAL_ERROR"},
    };
    for (const Case& c : cases) {
        test::SdkScene scene;
        Listener l;
        FallbackAds& ads = scene.sdk().fallbackAds();
        NetworkScript& n = scene.sdk().network(FallbackAds::kKey);
        n.initSeconds = 0;
        n.showSeconds = 2;
        // The script holds a queue of show outcomes; one entry is enough for the single Show in
        // each case.
        n.shows = {c.outcome};
        ads.Initialize("game-id", false, &l);
        scene.harness.Step(2);
        ads.Load("Rewarded_Android", &l);
        scene.harness.Advance(3.1f);
        ads.Show("Rewarded_Android", &l);
        scene.harness.Advance(2.2f);
        std::vector<std::string> e = l.events.Events();
        // Three events are needed so that the last one is distinct from "init" and "loaded". What
        // comes between them, such as the start note, is left unchecked because it may differ by
        // outcome.
        ASSERT_GE(e.size(), 3u);
        EXPECT_EQ(e[0], "init");
        EXPECT_EQ(e[1], "loaded Rewarded_Android");
        EXPECT_EQ(e.back(), c.last);
        // The full-screen state has to be cleared after a failed show too, not just after a
        // completed or skipped one.
        EXPECT_EQ(scene.sdk().adScreen().fullScreenShowing(), false);
    }
}

TEST(FallbackAds, WithoutAGameIdOrALoadedAdNothingShows) {
    test::SdkScene scene;
    Listener l;
    FallbackAds& ads = scene.sdk().fallbackAds();
    scene.sdk().network(FallbackAds::kKey).initSeconds = 0;
    ads.Initialize("", false, &l);
    scene.harness.Step(2);
    EXPECT_TRUE(l.events.Has("init failed INVALID_ARGUMENT"));
    ads.Show("Interstitial_Android", &l);
    scene.harness.Step(2);
    // No ad was loaded either, but the failed start-up is what gets reported. Show answers through
    // the listener instead of staying silent.
    EXPECT_TRUE(l.events.Has("show failed Interstitial_Android NOT_INITIALIZED"));
}

}  // namespace
