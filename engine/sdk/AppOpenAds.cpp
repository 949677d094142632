/*
 * Plays the app-open network itself: start-up, app state, inspector and the delivery of ad events.
 * Initialize opens the way for ad loads, which check initialized() first, and Deliver chooses the
 * thread for the events those ads raise. Focus changes of the SDK system are passed on as app
 * states for as long as this object lives.
 */
#include "engine/sdk/AppOpenAds.h"

#include "engine/core/Log.h"
#include "engine/sdk/AdScreen.h"

namespace engine::sdk {

std::string AdRequest::Extra(const std::string& key) const {
    // When a key appears more than once, the first entry wins.
    for (const auto& [k, v] : extras)
        if (k == key) return v;
    return "";
}

const char* ToString(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

AppOpenAds::AppOpenAds(SdkSystem& sdk) : sdk_(sdk) {
    focusConnection_ = sdk_.focusChanged.Connect([this](bool foreground) {
        appStateChanged.Emit(foreground ? AppState::Foreground : AppState::Background);
    });
}

AppOpenAds::~AppOpenAds() {
    // The connected lambda holds this, so it must be removed before the object goes.
    sdk_.focusChanged.Disconnect(focusConnection_);
}

void AppOpenAds::Initialize(std::function<void(const InitializationStatus*)> completion) {
    // A call during or after start-up returns without running its completion. After a failed
    // start, a new call tries again.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    sdk_.After(sdk_.network(kKey).initSeconds, [this, completion = std::move(completion)] {
        initializing_ = false;
        const NetworkScript& n = sdk_.network(kKey);
        if (n.initFails) {
            if (completion) completion(nullptr);
            return;
        }
        // Set before the completion runs, so that the game can load an ad from inside it.
        initialized_ = true;
        InitializationStatus status;
        status.adapters.push_back({n.name, true, "Ready"});
        status.adapters.push_back({n.adSource, true, "Ready"});
        // The status is a local, so the pointer is valid only during the call; copy what is needed
        // later.
        if (completion) completion(&status);
    });
}

void AppOpenAds::OpenAdInspector(std::function<void(const std::optional<AdError>&)> completion) {
    if (!initialized_) {
        sdk_.After(0, [completion] {
            if (completion) completion(AdError{0, "The SDK is not initialised"});
        });
        return;
    }
    // The completion is the panel's close callback: it runs when the inspector is closed, not when
    // it appears.
    sdk_.adScreen().ShowToolPanel(sdk_.network(kKey).name + " ad inspector", [completion] {
        if (completion) completion(std::nullopt);
    });
}

void AppOpenAds::Deliver(std::function<void()> event) {
    // Worked out for each event, so changing the main-thread option affects the next one. With a
    // threaded script, events use the SDK's thread until the game sets that option.
    sdk_.Deliver(kKey, sdk_.network(kKey).threadedNotifications && !eventsOnMainThread_, std::move(event));
}

}  // namespace engine::sdk
