/*
 * Checks which ad network the manager picks for a request, with the networks replaced by recorders
 * that only write down what they are asked. A test fills in recorded revenues and readiness, makes
 * a request and steps one frame, because the manager decides in its per-frame step and not in the
 * call. The recorders share one list, so its order shows who was asked first, who showed and who
 * was told to reload. The cool-down tests use the same list to see whether a request was held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/SdkSystem.h"
#include "engine/testing/Harness.h"
#include "game/AdsManager/AdsManager.h"
#include "game/AdsManager/Mediations/BackupAdsMediation.h"
#include "game/AdsManager/Mediations/IronSourceMediation.h"
#include "game/AdsManager/Mediations/MAXMediation.h"

using namespace game;

namespace {

using Calls = std::vector<std::string>;

// The two mediation wrappers with readiness set by the test, writing down what the manager asks.
template <class Base>
class Recording : public Base {
  public:
    // Must be set before the manager can call the wrapper, because Note writes through it without
    // a check.
    Calls* calls = nullptr;
    std::string name;
    bool interstitialReady = false, rewardedReady = false;
    void LoadAdsSettings() override {}
    void Initialize() override {}
    // The comma operator writes the question down first and then returns the flag, so a network
    // that was asked but not ready still leaves a trace.
    bool IsInterstitialAdReady() override { return Note("ready?"), interstitialReady; }
    void ShowInterstitialAd() override { Note("show"); }
    void LoadInterstitialAd() override { Note("load"); }
    bool IsRewardedAdReady() override { return Note("ready?"), rewardedReady; }
    // The reward callback is dropped: these tests are about the choice of network, not about
    // paying out.
    void ShowRewardedAd(std::function<void()>) override { Note("show"); }
    void LoadRewardedAd() override { Note("load"); }
    void Note(const std::string& what) { calls->push_back(name + " " + what); }
};

// The last resort is shown without being asked whether it is ready, so it has no readiness flag
// and leaves a single entry, "backup show".
class RecordingBackup : public BackupAdsMediation {
  public:
    Calls* calls = nullptr;
    void LoadAdsSettings() override {}
    void Initialize() override {}
    void ShowInterstitialAd() override { calls->push_back("backup show"); }
    void ShowRewardedAd(std::function<void()>) override { calls->push_back("backup show"); }
};

class AdsManagerChoice : public testing::Test {
  protected:
    AdsManagerChoice() {
        // The current store is a global pointer to this fixture's member, set before the manager
        // is created.
        engine::PreferenceStore::SetCurrent(&store);
        h.scene().System<engine::sdk::SdkSystem>();
        engine::SceneObject* o = h.scene().CreateObject("AdsManager", nullptr, true);
        ads = o->AddComponent<AdsManager>();
        max = o->AddComponent<Recording<MAXMediation>>();
        ironSource = o->AddComponent<Recording<IronSourceMediation>>();
        backup = o->AddComponent<RecordingBackup>();
        // The recorders get their list and names, and the manager its networks, before Awaken runs
        // any start-up code.
        max->calls = ironSource->calls = backup->calls = &calls;
        max->name = "max";
        ironSource->name = "is";
        ads->max = max;
        ads->ironSource = ironSource;
        ads->backupAds = backup;
        h.scene().Awaken(o);
        h.Step();
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // store still exists.
    ~AdsManagerChoice() override { engine::PreferenceStore::SetCurrent(nullptr); }

    engine::PreferenceStore store;
    engine::Harness h;
    Calls calls;
    AdsManager* ads = nullptr;
    Recording<MAXMediation>* max = nullptr;
    Recording<IronSourceMediation>* ironSource = nullptr;
    RecordingBackup* backup = nullptr;
};

struct Entry {
    const char* key;
    double revenue;
    // Turned into a load time when the case is set up: an age of 90 at time 100 is a load at 10.
    float age;  // seconds since the load
};

struct ChoiceCase {
    const char* name;
    std::vector<Entry> collection;
    bool maxReady, ironSourceReady;
    // The complete list of calls in order, so an extra question or a needless reload fails the
    // case too.
    Calls expected;
};

const ChoiceCase kChoices[] = {
    {"nothing recorded: the fallback", {}, true, true, {"backup show"}},
    {"higher revenue shows, then the other reloads when older than the time-out",
     {{"max", 0.004, 90}, {"ironSource", 0.006, 50}},
     true,
     true,
     {"is ready?", "is show", "max load"}},
    {"best not ready: the other network, without a reload",
     {{"max", 0.004, 90}, {"ironSource", 0.006, 50}},
     true,
     false,
     {"is ready?", "max ready?", "max show"}},
    {"only one recorded, neither ready: asked in order, then the fallback",
     {{"max", 0.004, 10}},
     false,
     false,
     {"max ready?", "is ready?", "backup show"}},
    {"equal revenues: the key added later wins",
     {{"max", 0.005, 5}, {"ironSource", 0.005, 5}},
     true,
     true,
     {"is ready?", "is show"}},
    {"equal revenues the other way round",
     {{"ironSource", 0.005, 5}, {"max", 0.005, 5}},
     true,
     true,
     {"max ready?", "max show"}},
    {"other network younger than the time-out: no reload",
     {{"max", 0.006, 5}, {"ironSource", 0.004, 29}},
     true,
     true,
     {"max ready?", "max show"}},
    {"other network older than the time-out: reload",
     {{"max", 0.006, 5}, {"ironSource", 0.004, 31}},
     true,
     true,
     {"max ready?", "max show", "is load"}},
};

TEST_F(AdsManagerChoice, NetworkByRevenueFallThroughAndReload) {
    // More than the oldest age in the table, 90 s, so the load times stay positive.
    h.Advance(100);
    // Without a cool-down the cases can follow each other a frame apart, and none is held because
    // of the one before.
    ads->adDuration = 0;
    for (bool rewarded : {false, true}) {
        for (const ChoiceCase& c : kChoices) {
            AdCollection& collection = rewarded ? ads->RewardedAdCollection : ads->InterstitialAdCollection;
            // Starts from an empty collection, because setting a key again would keep its old
            // place and spoil the cases with equal revenues.
            collection = AdCollection();
            for (const Entry& e : c.collection)
                collection.Set(e.key, e.revenue, engine::Time::time() - e.age);
            max->interstitialReady = max->rewardedReady = c.maxReady;
            ironSource->interstitialReady = ironSource->rewardedReady = c.ironSourceReady;
            calls.clear();
            if (rewarded)
                ads->ShowRewardedAd([] {});
            else
                ads->ShowInterstitialAd(false);
            EXPECT_TRUE(calls.empty()) << "decided in the next per-frame step";
            h.Step();
            EXPECT_EQ(calls, c.expected) << (rewarded ? "rewarded: " : "interstitial: ") << c.name;
        }
    }
}

TEST_F(AdsManagerChoice, CoolDownAfterStartHoldsInterstitialsButNotRewardedAds) {
    // 20 s after the start is still inside the 30 s cool-down.
    h.Advance(20);
    float before = ads->lastTimeShowFullScreenAd;
    ads->ShowInterstitialAd(false);
    h.Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ads->lastTimeShowFullScreenAd, before) << "a held request records nothing";
    // Passing true gets the request past the cool-down. Nothing has been recorded for either
    // network, so the fallback serves it.
    ads->ShowInterstitialAd(true);
    h.Step();
    EXPECT_EQ(calls, Calls{"backup show"});
    calls.clear();
    // Directly after a full-screen ad, yet a rewarded request is not held. It does record its
    // time, which the last check reads.
    ads->ShowRewardedAd([] {});
    h.Step();
    EXPECT_EQ(calls, Calls{"backup show"});
    EXPECT_NEAR(ads->lastTimeShowFullScreenAd, engine::Time::time(), 1e-4);
}

TEST_F(AdsManagerChoice, AClosedAdHoldsInterstitialsForTheCoolDown) {
    // Leaves the cool-down after the start behind, so only the closing time set next can hold the
    // request.
    h.Advance(100);
    ads->lastTimeShowAd = engine::Time::time();  // as a wrapper does when its ad closes
    h.Advance(29);
    ads->ShowInterstitialAd(false);
    h.Step();
    EXPECT_TRUE(calls.empty());
    // 29 s plus 1.1 s and the step between them is just over 30 s.
    h.Advance(1.1f);
    ads->ShowInterstitialAd(false);
    h.Step();
    EXPECT_EQ(calls, Calls{"backup show"});
}

// Setting "max" again replaces its revenue and time but keeps it in first place with no second
// entry; its new 0.003 then beats 0.002.
TEST(AdCollection, KeepsFirstInsertionOrderAndReplacesPairs) {
    AdCollection c;
    c.Set("max", 0.001, 1);
    c.Set("ironSource", 0.002, 2);
    c.Set("max", 0.003, 3);
    ASSERT_EQ(c.Entries().size(), 2u);
    EXPECT_EQ(c.Entries()[0].key, "max");
    EXPECT_EQ(c.Entries()[0].value.first, 0.003);
    EXPECT_EQ(c.BestKey(), "max");
}

}  // namespace
