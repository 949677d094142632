/*
 * Starts the social, analytics, remote configuration and messaging services, and turns remote
 * values into ad settings. A successful dependency check in Start leads to InitializeFirebase,
 * which begins two separate chains: configuration goes through defaults, fetch, activation and
 * ApplyRemoteValues, while messaging attaches handlers, subscribes and asks permission. Task
 * continuations hold a Ref and test it first, because the manager may be gone when they run. Work
 * for the main thread waits in ExecuteOnMainThread until Update drains it.
 */
#include "game/ServicesManager/ServicesManager.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/SocialSdk.h"
#include "game/AdsManager/AdsManager.h"
#include "game/CrossAdsManager/CrossAdsManager.h"
#include "game/ServicesManager/FirstPlayDate.h"

namespace game {

using engine::Log;
using engine::sdk::Task;
using engine::sdk::TaskStatus;

namespace {

// Accepts the whole text or nothing: "15" gives 15, while "15s", "1.5", an empty text and a number
// too large for int give null. Nothing throws, so one bad remote value cannot stop the loop that
// reads them.
std::optional<int> DecimalInteger(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a minus sign but not a plus, so the plus is skipped by hand.
    if (begin != end && *begin == '+') ++begin;
    auto [stop, ec] = std::from_chars(begin, end, value);
    // Stopping before the end means trailing characters, as in "15s", where the parse halts at the
    // s.
    if (ec != std::errc() || stop != end || begin == end) return std::nullopt;
    return value;
}

std::string LocalTimeText(std::chrono::system_clock::time_point t) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // Fills the caller's own struct, unlike localtime, whose result is shared between calls.
    localtime_r(&seconds, &local);
    char text[64];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

void ServicesManager::Awake() {
    SingletonServices<ServicesManager>::Awake();
    // The base class settles which manager is the instance; a duplicate leaves here without
    // touching the social SDK.
    if (!isInstance()) return;
    engine::sdk::SocialSdk& social = engine::sdk::SocialSdk::Get();
    // An SDK that is already running only needs activating; Init is for the first start.
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init(
        [] {
            engine::sdk::SocialSdk& sdk = engine::sdk::SocialSdk::Get();
            // The callback running is no proof of success, so the state is asked for again before
            // activating.
            if (sdk.IsInitialized())
                sdk.ActivateApp();
            else
                Log::Info("Failed to initialize the social SDK");
        },
        [](bool isGameShown) {
            Log::Info(std::string("Social SDK hides the app: game shown ") +
                      (isGameShown ? "true" : "false"));
        });
}

void ServicesManager::Start() {
    engine::Ref<ServicesManager> self(this);
    engine::sdk::Analytics::Get().CheckAndFixDependenciesAsync().ContinueOnMainThread(
        [self](const Task<engine::sdk::DependencyStatus>& task) {
            if (!self) return;
            // Kept in the member as well, so the result of the check outlives the task.
            self->dependencyStatus = task.Result();
            // Any other status leaves isFirebaseInitialized untouched and starts neither
            // configuration nor messaging.
            if (self->dependencyStatus == engine::sdk::DependencyStatus::Available)
                self->InitializeFirebase();
            else
                Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                           engine::sdk::ToString(self->dependencyStatus));
        });
}

void ServicesManager::InitializeFirebase() {
    Log::Info("Analytics SDK initialized");
    // Bridge::IsFirebaseReady reads this flag, so setting it releases the analytics events the
    // bridge has been holding.
    isFirebaseInitialized = true;
    engine::sdk::Analytics::Get().SetAnalyticsCollectionEnabled(true);
    InitializeFirebaseRemoteConfig();
    InitializeFirebaseMessaging();
}

void ServicesManager::InitializeFirebaseRemoteConfig() {
    engine::Ref<ServicesManager> self(this);
    // Defaults are installed before the fetch starts. They are texts because ApplyRemoteValues
    // parses them like fetched values; the empty "ad_inhouse" is skipped there, and "use_max" has
    // no default, so it has none to apply from here.
    engine::sdk::RemoteConfig::Get()
        .SetDefaultsAsync(
            {{"adduration", "15"}, {"ad_inhouse", ""}, {"banner_refresh_time", "15"}, {"ad_timeout", "15"}})
        .ContinueOnMainThread([self](const Task<>&) {
            if (!self) return;
            Log::Info("RemoteConfig configured and ready!");
            self->FetchDataAsync();
        });
}

Task<> ServicesManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    Task<> fetch = engine::sdk::RemoteConfig::Get().FetchAsync(0);
    engine::Ref<ServicesManager> self(this);
    // The continuation is attached here, so FetchComplete runs even if the caller ignores the
    // returned task.
    fetch.ContinueOnMainThread([self](const Task<>& task) {
        if (self) self->FetchComplete(task);
    });
    return fetch;
}

void ServicesManager::FetchComplete(const Task<>& fetchTask) {
    // The state of the task is only logged; what happens next depends on lastFetchStatus below.
    if (fetchTask.IsCanceled())
        Log::Info("Fetch canceled.");
    else if (fetchTask.IsFaulted())
        Log::Info("Fetch encountered an error.");
    else if (fetchTask.IsCompleted())
        Log::Info("Fetch completed successfully!");
    engine::sdk::RemoteConfig& config = engine::sdk::RemoteConfig::Get();
    const engine::sdk::ConfigInfo& info = config.Info();
    switch (info.lastFetchStatus) {
        case engine::sdk::LastFetchStatus::Success: {
            engine::Ref<ServicesManager> self(this);
            // Activation starts when Update next drains the queue, and the values are read only
            // after it has finished. Reading them earlier could yield the values from before this
            // fetch.
            ExecuteOnMainThread.Enqueue([self] {
                engine::sdk::RemoteConfig::Get().ActivateAsync().ContinueOnMainThread(
                    [self](const Task<bool>&) {
                        // The result of the activation is not looked at: the values are applied
                        // whichever way it ended.
                        if (self) self->ApplyRemoteValues();
                    });
            });
            break;
        }
        // Failure and pending only log, so the ad settings stay as they are.
        case engine::sdk::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::sdk::FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + LocalTimeText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == engine::sdk::FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case engine::sdk::LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void ServicesManager::ApplyRemoteValues() {
    engine::sdk::RemoteConfig& config = engine::sdk::RemoteConfig::Get();
    Log::Info("Remote data loaded and ready (last fetch time " + LocalTimeText(config.Info().fetchTime) +
              ").");
    // May be null; the ad settings are then skipped, while logging and the cross-promotion setup
    // still go on.
    AdsManager* ads = AdsManager::Instance();
    for (const std::string& key : config.Keys()) {
        engine::sdk::ConfigValue value = config.GetValue(key);
        Log::Info("key: " + key + " - " + value.StringValue());
        auto integer = [&]() -> std::optional<int> {
            std::optional<int> parsed = DecimalInteger(value.StringValue());
            // A text that is no whole number leaves the setting as it was; the other keys still apply.
            if (!parsed)
                Log::Warning("remote value " + key + " = \"" + value.StringValue() +
                             "\" kept the previous setting: expected a decimal integer");
            return parsed;
        };
        // The text is parsed before ads is tested, so a bad value is reported even without an ad
        // manager. "15" becomes 15.0, whereas "15.5" is refused and the previous duration stays.
        if (key == "adduration") {
            if (auto v = integer(); v && ads) ads->adDuration = static_cast<float>(*v);
        } else if (key == "ad_inhouse") {
            // An empty text means no promotion data, so the cross-promotion manager is left alone.
            if (!value.StringValue().empty())
                if (CrossAdsManager* crossAds = CrossAdsManager::Instance()) crossAds->InitCrossAds(value);
        } else if (key == "banner_refresh_time") {
            // Goes through a setter, unlike the two plain fields set beside it.
            if (auto v = integer(); v && ads) ads->SetBannerRefreshTime(static_cast<float>(*v));
        } else if (key == "ad_timeout") {
            if (auto v = integer(); v && ads) ads->adTimeOut = static_cast<float>(*v);
        } else if (key == "use_max") {
            // Read as a boolean, so the whole-number check and its warning do not apply to this
            // key.
            if (ads) ads->isUseMaxMediation = value.BooleanValue();
        }
    }
}

void ServicesManager::InitializeFirebaseMessaging() {
    engine::sdk::Messaging& messaging = engine::sdk::Messaging::Get();
    // Both handlers are attached before subscribing and asking permission, so a message or token
    // that follows finds them in place. They capture this directly, which ties them to
    // connections_: OnDestroy has to drop them.
    connections_.push_back(messaging.messageReceived.Subscribe(
        [this](const std::string& sender, const engine::sdk::MessageReceivedEvent& e) {
            OnMessageReceived(sender, e);
        }));
    connections_.push_back(messaging.tokenReceived.Subscribe(
        [this](const std::string& sender, const std::string& token) { OnTokenReceived(sender, token); }));
    engine::Ref<ServicesManager> self(this);
    // Subscribing and asking permission are independent; neither waits for the other, and their
    // outcomes are only logged.
    messaging.SubscribeAsync(topic).ContinueOnMainThread([self](const Task<>& task) {
        if (self) self->LogTaskCompletion(task, "SubscribeAsync");
    });
    Log::Info("Firebase Messaging Initialized");
    messaging.SetTokenRegistrationOnInitEnabled(false);
    messaging.RequestPermissionAsync().ContinueOnMainThread([self](const Task<>& task) {
        if (self) self->LogTaskCompletion(task, "RequestPermissionAsync");
    });
}

// True only when the task was neither canceled nor faulted. The operation name is the prefix of
// the log line, which tells the two messaging tasks apart.
bool ServicesManager::LogTaskCompletion(const Task<>& task, const std::string& operation) {
    if (task.IsCanceled()) {
        Log::Info(operation + " canceled.");
        return false;
    }
    if (task.IsFaulted()) {
        Log::Info(operation + " encounted an error.");
        // A task can carry several errors, each logged on its own line. A code X with the message
        // "m" gives "Error.X: m"; without a code the message stands alone.
        for (const engine::sdk::TaskError& error : task.Errors())
            Log::Info((error.sdkCode.empty() ? std::string() : "Error." + error.sdkCode + ": ") +
                      error.message);
        return false;
    }
    Log::Info(operation + " completed");
    return true;
}

// Raised on the messaging service's own thread: only logging happens here.
void ServicesManager::OnMessageReceived(const std::string& sender,
                                        const engine::sdk::MessageReceivedEvent& e) {
    Log::Info("Received a new message");
    // A message may carry data without a notification, so each part is tested before it is logged.
    if (e.notification) {
        Log::Info("title: " + e.notification->title);
        Log::Info("body: " + e.notification->body);
        if (e.notification->androidChannelId)
            Log::Info("android channel_id: " + *e.notification->androidChannelId);
    }
    if (!sender.empty()) Log::Info("from: " + sender);
    if (!e.link.empty()) Log::Info("link: " + e.link);
    if (!e.data.empty()) {
        Log::Info("data:");
        for (const auto& [key, value] : e.data) Log::Info(" " + key + ": " + value);
    }
}

// Raised on the messaging service's own thread: the token goes to the main thread.
void ServicesManager::OnTokenReceived(const std::string&, const std::string& token) {
    Log::Info("Received Registration Token");
    // The token is copied into the closure because the reference need not outlive this call. Only
    // its arrival is logged, not its text.
    ExecuteOnMainThread.Enqueue([token] { engine::sdk::Attribution::Get().SetPushToken(token); });
}

void ServicesManager::Update() {
    ExecuteOnMainThread.RunAll();
}

void ServicesManager::OnDestroy() {
    // The handlers call into this object, so their connections go before the base class tears it
    // down.
    connections_.clear();
    SingletonServices<ServicesManager>::OnDestroy();
}

int ServicesManager::GetDaySinceFirstPlay() {
    return FirstPlayDate::DaysSinceFirstPlay();
}

void ServicesManager::TrackLevelCompletion(int levelNumber) {
    // The day is worked out when the queue runs. The first tracked completion also stores the
    // first-play date, so it reports D0.
    ExecuteOnMainThread.Enqueue([this, levelNumber] {
        int d = GetDaySinceFirstPlay();
        std::string n = std::to_string(levelNumber);
        // Level 35 on day 3 sends the event "completed_level_35" with the parameter
        // "day_of_play_level_35" set to "D3".
        engine::sdk::Analytics::Get().LogEvent("completed_level_" + n, "day_of_play_level_" + n,
                                               "D" + std::to_string(d));
        Log::Info("Logged: Level " + n + " completed on day " + std::to_string(d));
    });
}

ENGINE_REGISTER_COMPONENT(ServicesManager)

}  // namespace game
