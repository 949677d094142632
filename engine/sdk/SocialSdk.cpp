/*
 * Simulates a start-up that ends after a configured delay and counts the app activations sent once
 * it has succeeded.
 */
#include "engine/sdk/SocialSdk.h"

#include "engine/core/Log.h"

namespace engine::sdk {

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp) {
    // A repeated call is ignored together with its callbacks. After a failed start both flags are
    // false, so Init can be tried again, even from onInitComplete.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    onHideApp_ = std::move(onHideApp);
    sdk_.After(sdk_.sandbox().socialSeconds, [this, onInitComplete = std::move(onInitComplete)] {
        initializing_ = false;
        initialized_ = sdk_.sandbox().socialInitializes;
        if (onInitComplete) onInitComplete();
    });
}

void SocialSdk::ActivateApp() {
    // Early activations are dropped, not kept for later.
    if (!initialized_) {
        Log::Warning("social: app activation before the SDK is initialised; nothing sent");
        return;
    }
    ++activations_;
    Log::Info("social: app activation sent");
}

}  // namespace engine::sdk
