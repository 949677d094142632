#pragma once
// The outside-service stand-ins of one scene, and their clock. Each stand-in has the shape of a real SDK:
// asynchronous start-up, loads that fill or fail after a latency, notifications through signals, some of
// them raised on a thread of the SDK's own. Their behaviour comes from the sandbox (a copy of
// Sandbox::Current() taken when the system is created; tests change it through sandbox()).
//
// Operations are called on the main thread, as real SDK plugins require. Scheduled SDK work (a load that
// finishes, an initialisation) runs at the start of the frame in which its latency has passed, counted
// in the scene's unscaled real time; notifications the sandbox marks as threaded are handed to the
// network's own thread from there.
#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/SceneSystem.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/sdk/NotificationThread.h"
#include "engine/sdk/Sandbox.h"
#include "engine/sdk/Signal.h"

namespace engine::sdk {

class AdScreen;
class EventLog;
class UnitMediation;
class HeaderBidding;
class AppKeyMediation;
class AppOpenAds;
class FallbackAds;
class NativeAds;
class Analytics;
class RemoteConfig;
class Messaging;
class Attribution;
class SocialSdk;

// A load request's answer, decided when the request is made.
struct LoadDecision {
    bool fill = true;
    double seconds = 1;
    double revenue = 0;
    int code = 0;
    std::string message;
};

struct ShowDecision {
    ShowOutcome outcome = ShowOutcome::Complete;
    double seconds = 5;    // length of the ad
    double skipAfter = 1;  // when the viewer closes it, for Skip
};

class SdkSystem final : public SceneSystem {
  public:
    explicit SdkSystem(Scene& scene);
    ~SdkSystem() override;
    int order() const override { return -90; }  // right after input: notifications reach this frame's steps

    // The current scene's stand-ins.
    static SdkSystem& Current();

    Sandbox& sandbox() { return sandbox_; }
    const Sandbox& sandbox() const { return sandbox_; }
    NetworkScript& network(std::string_view key) { return sandbox_.network(key); }
    bool online() const { return sandbox_.online; }

    UnitMediation& unitMediation() { return *unitMediation_; }
    HeaderBidding& headerBidding() { return *headerBidding_; }
    AppKeyMediation& appKeyMediation() { return *appKeyMediation_; }
    AppOpenAds& appOpenAds() { return *appOpenAds_; }
    FallbackAds& fallbackAds() { return *fallbackAds_; }
    NativeAds& nativeAds() { return *nativeAds_; }
    Analytics& analytics() { return *analytics_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    Messaging& messaging() { return *messaging_; }
    Attribution& attribution() { return *attribution_; }
    SocialSdk& social() { return *social_; }
    AdScreen& adScreen() { return *adScreen_; }
    EventLog& eventLog() { return *eventLog_; }

    // Runs `action` on the main thread at the start of the first frame at least `seconds` of real time
    // from now (0: the next frame).
    void After(double seconds, std::function<void()> action);
    // Raises a notification of network `key`: at once on the main thread, or on the network's own thread
    // when the sandbox says its notifications are threaded (`threaded` false forces the main thread).
    void Deliver(std::string_view key, bool threaded, std::function<void()> notification);
    NotificationThread& threadOf(std::string_view key);
    // Blocks until every SDK thread has run what it was given (tests; the end of a run).
    void WaitForThreads();
    // Continuations of tasks and other work for the main thread, run at the start of the next frame.
    const std::shared_ptr<MainThreadQueue>& mainThread() const { return mainThread_; }
    bool OnMainThread() const { return std::this_thread::get_id() == mainThreadId_; }

    LoadDecision DecideLoad(std::string_view key);
    ShowDecision DecideShow(std::string_view key);
    // Uniform in [min, max], from the sandbox's own seeded source (the game's random source stays
    // untouched by advertisements).
    double Uniform(double min, double max);

    // The application came to the foreground (true) or went to the background (false): the window was
    // shown again, or minimised or hidden (not merely unfocused). Raised on the main thread.
    Signal<bool> focusChanged;
    void NotifyFocus(bool foreground);

    // A fresh id: of a loaded ad, or of a banner or card on the ad screen.
    int NewOwnerId() { return ++lastOwnerId_; }

    // Game time of the current frame (readable from any thread).
    double gameTime() const;
    double realTime() const;

    void OnFrameBegin() override;
    void OnSceneTeardown() override;

  private:
    struct Scheduled {
        double due;
        long sequence;
        std::function<void()> action;
    };
    void RunDue();

    Sandbox sandbox_;
    std::mt19937 random_;
    std::thread::id mainThreadId_;
    std::shared_ptr<MainThreadQueue> mainThread_;
    std::vector<Scheduled> scheduled_;  // a heap ordered by (due, sequence)
    long nextSequence_ = 0;
    std::map<std::string, std::unique_ptr<NotificationThread>, std::less<>> threads_;
    std::unique_ptr<AdScreen> adScreen_;
    std::unique_ptr<EventLog> eventLog_;
    std::unique_ptr<UnitMediation> unitMediation_;
    std::unique_ptr<HeaderBidding> headerBidding_;
    std::unique_ptr<AppKeyMediation> appKeyMediation_;
    std::unique_ptr<AppOpenAds> appOpenAds_;
    std::unique_ptr<FallbackAds> fallbackAds_;
    std::unique_ptr<NativeAds> nativeAds_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<Messaging> messaging_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<SocialSdk> social_;
    std::atomic<double> gameTime_{0}, realTime_{0};
    int lastOwnerId_ = 0;
    bool tornDown_ = false;
};

}  // namespace engine::sdk
