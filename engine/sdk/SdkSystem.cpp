/*
 * Runs the simulated services of a scene from one clock, one work queue and one random source. A
 * service asks DecideLoad or DecideShow for an outcome, books its answer with After, and raises it
 * through Deliver, either directly or on the network's thread. OnFrameBegin drives this: it stores
 * the frame's times, runs the work that is due, empties the main-thread queue and advances the ad
 * screen. Teardown stops the threads and drops pending work while the services and the ad screen
 * still exist.
 */
#include "engine/sdk/SdkSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AppKeyMediation.h"
#include "engine/sdk/AppOpenAds.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/FallbackAds.h"
#include "engine/sdk/HeaderBidding.h"
#include "engine/sdk/Messaging.h"
#include "engine/sdk/NativeAds.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/UnitMediation.h"

namespace engine::sdk {
namespace {

// The standard heap functions keep the greatest element in front, so the comparison is reversed to
// bring the earliest due time there. Equal times fall back to the sequence number, which keeps the
// order of the After calls.
constexpr auto Later = [](const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
};

}  // namespace

SdkSystem::SdkSystem(Scene& scene)
    : SceneSystem(scene),
      sandbox_(Sandbox::Current()),
      random_(sandbox_.seed),
      mainThreadId_(std::this_thread::get_id()),
      mainThread_(std::make_shared<MainThreadQueue>()),
      adScreen_(std::make_unique<AdScreen>()),
      eventLog_(std::make_unique<EventLog>()) {
    // The services receive a reference to this object while it is still being built, so they are
    // made in the body, after the sandbox, random source, queue, ad screen and log are in place.
    unitMediation_ = std::make_unique<UnitMediation>(*this);
    headerBidding_ = std::make_unique<HeaderBidding>(*this);
    appKeyMediation_ = std::make_unique<AppKeyMediation>(*this);
    appOpenAds_ = std::make_unique<AppOpenAds>(*this);
    fallbackAds_ = std::make_unique<FallbackAds>(*this);
    nativeAds_ = std::make_unique<NativeAds>(*this);
    analytics_ = std::make_unique<Analytics>(*this);
    remoteConfig_ = std::make_unique<RemoteConfig>(*this);
    messaging_ = std::make_unique<Messaging>(*this);
    attribution_ = std::make_unique<Attribution>(*this);
    social_ = std::make_unique<SocialSdk>(*this);
    scene.System<RenderSystem>().AddOverlay(adScreen_.get());
    scene.System<InputSystem>().pointerFilter = [screen = adScreen_.get()](PointerPhase phase, Vec2 at) {
        return screen->FilterPointer(phase, at);
    };
    // Without these first values, an After call made before the first frame would count from 0: in
    // a scene already at 12 s, a 2 s delay would be due at once instead of at 14 s.
    gameTime_ = scene.clock().time;
    realTime_ = scene.clock().realtimeSinceStartup;
}

SdkSystem::~SdkSystem() {
    OnSceneTeardown();
    // Pending work may hold the last reference to an SDK object whose destructor still talks to the ad
    // screen or a network: let it go while everything it touches is alive.
    scheduled_.clear();
    // threads_ is declared before the services, so left alone it would be destroyed after them.
    threads_.clear();
}

SdkSystem& SdkSystem::Current() {
    return Scene::Current().System<SdkSystem>();
}

void SdkSystem::OnSceneTeardown() {
    if (tornDown_) return;
    // Set before anything is stopped: from here on Deliver runs notifications directly and starts
    // no thread.
    tornDown_ = true;
    for (auto& [key, thread] : threads_) thread->Stop();
    // Pending work holds ads whose last act is to leave the ad screen: it goes while the screen lives.
    scheduled_.clear();
    mainThread_->Clear();
    if (auto* render = scene().FindSystem<RenderSystem>()) render->RemoveOverlay(adScreen_.get());
    if (auto* input = scene().FindSystem<InputSystem>()) input->pointerFilter = nullptr;
}

// The delay counts from the time stored at the start of the frame, not from the moment of the
// call, so equal delays booked in one frame fall due together and run in call order. Negative
// delays count as 0.
void SdkSystem::After(double seconds, std::function<void()> action) {
    assert(OnMainThread() && "SDK operations run on the main thread");
    scheduled_.push_back({realTime() + std::max(0.0, seconds), nextSequence_++, std::move(action)});
    std::push_heap(scheduled_.begin(), scheduled_.end(), Later);
}

NotificationThread& SdkSystem::threadOf(std::string_view key) {
    auto it = threads_.find(key);
    if (it == threads_.end())
        it = threads_.emplace(std::string(key), std::make_unique<NotificationThread>(std::string(key))).first;
    return *it->second;
}

// The direct path runs the notification on the calling thread before Deliver returns, so callers
// must be ready for handlers to call back into them at that point.
void SdkSystem::Deliver(std::string_view key, bool threaded, std::function<void()> notification) {
    if (threaded && !tornDown_)
        threadOf(key).Post(std::move(notification));
    else
        notification();
}

void SdkSystem::WaitForThreads() {
    for (auto& [key, thread] : threads_) thread->WaitIdle();
}

LoadDecision SdkSystem::DecideLoad(std::string_view key) {
    NetworkScript& n = network(key);
    LoadDecision d;
    LoadOutcome scripted;
    if (!n.loads.empty()) {
        scripted = n.loads.front();
        n.loads.pop_front();
    }
    // value_or evaluates its argument even when the script supplies the value, so scripting a
    // field does not shift the random numbers of later decisions. With a fillRate of 0.3, a draw
    // of 0.2 fills and 0.7 fails; the test for 1 makes a full rate certain even if a draw rounds
    // up to 1.
    d.fill = scripted.fill.value_or(Uniform(0, 1) < n.fillRate || n.fillRate >= 1);
    d.seconds = scripted.seconds.value_or(Uniform(n.loadSecondsMin, n.loadSecondsMax));
    d.revenue = scripted.revenue.value_or(Uniform(n.revenueMin, n.revenueMax));
    d.code = scripted.code.value_or(n.failureCode);
    d.message = scripted.message.value_or(n.failureMessage);
    return d;
}

ShowDecision SdkSystem::DecideShow(std::string_view key) {
    NetworkScript& n = network(key);
    ShowDecision d;
    d.seconds = n.showSeconds;
    d.skipAfter = n.skipAfterSeconds;
    // A scripted outcome is used up and costs no random draw. Otherwise the skip rate applies only
    // to shows that did not fail: a failure rate of 0.2 and a skip rate of 0.5 give 20% failed,
    // 40% skipped and 40% complete.
    if (!n.shows.empty()) {
        d.outcome = n.shows.front();
        n.shows.pop_front();
    } else if (Uniform(0, 1) < n.showFailureRate) {
        d.outcome = ShowOutcome::Fail;
    } else if (Uniform(0, 1) < n.skipRate) {
        d.outcome = ShowOutcome::Skip;
    }
    return d;
}

double SdkSystem::Uniform(double min, double max) {
    assert(OnMainThread());
    // An empty or reversed range yields min without a draw, since the distribution requires min <=
    // max.
    if (max <= min) return min;
    return std::uniform_real_distribution<double>(min, max)(random_);
}

void SdkSystem::NotifyFocus(bool foreground) {
    focusChanged.Emit(foreground);
}

double SdkSystem::gameTime() const {
    return gameTime_.load();
}
double SdkSystem::realTime() const {
    return realTime_.load();
}

void SdkSystem::RunDue() {
    // Work scheduled while this runs with no latency waits for the next frame, so nothing loops.
    double now = realTime();
    // Anything booked by an action below gets a sequence number of at least `last`. If last is 5,
    // an action calling After(0, ...) creates item 5, which is due now but stays in the heap. The
    // 1e-9 in the test absorbs rounding in the sums of times.
    long last = nextSequence_;
    while (!scheduled_.empty() && scheduled_.front().due <= now + 1e-9 &&
           scheduled_.front().sequence < last) {
        std::pop_heap(scheduled_.begin(), scheduled_.end(), Later);
        // The action is moved out and its entry removed before it runs, because it may call After,
        // which can reallocate scheduled_ and reorder the heap.
        std::function<void()> action = std::move(scheduled_.back().action);
        scheduled_.pop_back();
        action();
    }
}

void SdkSystem::OnFrameBegin() {
    // The times are stored first because RunDue and After measure from them. The ad screen gets
    // unscaled time, so it keeps moving when the game's time scale is 0.
    gameTime_ = scene().clock().time;
    realTime_ = scene().clock().realtimeSinceStartup;
    RunDue();
    mainThread_->RunAll();
    adScreen_->Advance(scene().clock().unscaledDeltaTime);
}

}  // namespace engine::sdk
