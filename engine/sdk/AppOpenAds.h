#pragma once
// Stand-in of an ad network that serves app-open ads and adaptive banners (AppOpenAd, BannerView): SDK
// options, start-up with a per-adapter status, app-state notifications (the window gaining or losing
// focus) and an ad inspector. Its ad events come on the SDK's own thread when the sandbox says so, unless
// the game asks for them on the main thread. Sandbox key: "appOpenAds".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/Signal.h"

namespace engine::sdk {

// What an impression earned: micros of the currency (1 000 000 micros = one unit).
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    std::string Extra(const std::string& key) const;
};

struct ResponseInfo {
    std::string adSourceName;
    std::string responseId;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct InitializationStatus {
    std::vector<AdapterStatus> adapters;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    std::optional<bool> childDirected;  // unset: unspecified
};

enum class AppState { Foreground, Background };
const char* ToString(AppState state);

class AppOpenAds {
  public:
    static constexpr const char* kKey = "appOpenAds";

    explicit AppOpenAds(SdkSystem& sdk);
    ~AppOpenAds();
    static AppOpenAds& Get() { return SdkSystem::Current().appOpenAds(); }

    void SetPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
    void SetDeliverEventsOnMainThread(bool mainThread) { eventsOnMainThread_ = mainThread; }
    void SetRequestConfiguration(RequestConfiguration configuration) {
        configuration_ = std::move(configuration);
    }
    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    bool pauseOnBackground() const { return pauseOnBackground_; }

    // The completion gets a status, or null when start-up failed (sandbox "initFails").
    void Initialize(std::function<void(const InitializationStatus*)> completion);
    bool initialized() const { return initialized_; }

    Signal<AppState> appStateChanged;

    // The completion gets no error when the inspector opened.
    void OpenAdInspector(std::function<void(const std::optional<AdError>&)> completion);

    // Raises an ad event: on the main thread at once, or on the SDK's thread.
    void Deliver(std::function<void()> event);
    SdkSystem& sdk() { return sdk_; }

  private:
    SdkSystem& sdk_;
    bool pauseOnBackground_ = false, eventsOnMainThread_ = false;
    bool initializing_ = false, initialized_ = false;
    RequestConfiguration configuration_;
    int focusConnection_ = 0;
};

}  // namespace engine::sdk
