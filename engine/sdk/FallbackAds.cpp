/*
 * Runs a scripted ad network in which each placement name has its own inventory. Initialize must
 * have succeeded before Load or Show reaches an inventory; until then both answer the listener
 * with a failure through the SDK's timer. The inventory's results are translated into the
 * listener's calls and error enums, and a null listener is accepted throughout.
 */
#include "engine/sdk/FallbackAds.h"

namespace engine::sdk {

const char* ToString(FallbackInitError error) {
    switch (error) {
        case FallbackInitError::Internal:
            return "INTERNAL_ERROR";
        case FallbackInitError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case FallbackInitError::AdBlockerDetected:
            return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value cast from outside the enumerators; the other conversions end the
    // same way.
    return "UNKNOWN";
}

const char* ToString(FallbackLoadError error) {
    switch (error) {
        case FallbackLoadError::InitializeFailed:
            return "INITIALIZE_FAILED";
        case FallbackLoadError::Internal:
            return "INTERNAL_ERROR";
        case FallbackLoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case FallbackLoadError::NoFill:
            return "NO_FILL";
        case FallbackLoadError::Timeout:
            return "TIMEOUT";
    }
    return "UNKNOWN";
}

const char* ToString(FallbackShowError error) {
    switch (error) {
        case FallbackShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case FallbackShowError::NotReady:
            return "NOT_READY";
        case FallbackShowError::VideoPlayerError:
            return "VIDEO_PLAYER_ERROR";
        case FallbackShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case FallbackShowError::NoConnection:
            return "NO_CONNECTION";
        case FallbackShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case FallbackShowError::InternalError:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

const char* ToString(ShowCompletionState state) {
    switch (state) {
        case ShowCompletionState::Skipped:
            return "SKIPPED";
        case ShowCompletionState::Completed:
            return "COMPLETED";
        case ShowCompletionState::Unknown:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

void FallbackAds::Initialize(const std::string& gameId, bool testMode,
                             FallbackInitializationListener* listener) {
    // A call during start-up or after success is ignored, and its listener hears nothing. After a
    // failure both flags are false, so Initialize can be called again.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    testMode_ = testMode;
    sdk_.After(sdk_.network(kKey).initSeconds, [this, gameId, listener] {
        initializing_ = false;
        const NetworkScript& n = sdk_.network(kKey);
        // An empty identifier takes precedence over a scripted failure: it is reported as
        // InvalidArgument even when initFails is set as well.
        if (gameId.empty() || n.initFails) {
            if (listener)
                listener->OnInitializationFailed(
                    gameId.empty() ? FallbackInitError::InvalidArgument : FallbackInitError::Internal,
                    gameId.empty() ? "expected a game identifier" : "sandbox");
            return;
        }
        initialized_ = true;
        if (listener) listener->OnInitializationComplete();
    });
}

AdInventory& FallbackAds::InventoryFor(const std::string& placement) {
    // Indexing the map adds an empty slot for a new name, which is filled just below. The format
    // is chosen once, at that moment, and stays with the placement.
    auto& slot = placements_[placement];
    if (!slot) {
        // Leaving out the first letter matches both "Rewarded_Main" and "rewarded_main";
        // "REWARDED" doesn't match and becomes an interstitial.
        bool rewarded = placement.find("ewarded") != std::string::npos;
        slot =
            std::make_unique<AdInventory>(sdk_, kKey, rewarded ? AdFormat::Rewarded : AdFormat::Interstitial);
    }
    return *slot;
}

bool FallbackAds::IsReady(const std::string& placement) const {
    // Uses find and not indexing, so asking about an unknown placement returns false without
    // creating an inventory.
    auto it = placements_.find(placement);
    return it != placements_.end() && it->second->ready();
}

void FallbackAds::Load(const std::string& placement, FallbackLoadListener* listener) {
    if (!initialized_) {
        sdk_.After(0, [placement, listener] {
            if (listener)
                listener->OnAdFailedToLoad(placement, FallbackLoadError::InitializeFailed, "not initialised");
        });
        return;
    }
    // The placement is captured by value because the caller's string may be gone when the answer
    // comes. The listener is a bare pointer and has to stay alive until then.
    InventoryFor(placement).Load([placement, listener](const LoadDecision& d, const LoadedAd&) {
        if (!listener) return;
        if (d.fill)
            listener->OnAdLoaded(placement);
        else
            listener->OnAdFailedToLoad(placement, FallbackLoadError::NoFill, d.message);
    });
}

void FallbackAds::Show(const std::string& placement, FallbackShowListener* listener) {
    if (!initialized_) {
        sdk_.After(0, [placement, listener] {
            if (listener)
                listener->OnShowFailure(placement, FallbackShowError::NotInitialized, "not initialised");
        });
        return;
    }
    ShowCallbacks c;
    // The code to recognise is the one handed to the inventory's Show at the end of this method.
    // NotReady is 1 in the enum, so code 1 is reported as NotReady and any other code as
    // InternalError.
    c.onFailed = [placement, listener](int code, const std::string& message) {
        if (listener)
            listener->OnShowFailure(placement,
                                    code == static_cast<int>(FallbackShowError::NotReady)
                                        ? FallbackShowError::NotReady
                                        : FallbackShowError::InternalError,
                                    message);
    };
    c.onOpened = [placement, listener] {
        if (listener) listener->OnShowStart(placement);
    };
    // The flag from the inventory decides the completion state: true gives Completed, false gives
    // Skipped.
    c.onClosed = [placement, listener](bool watched) {
        if (listener)
            listener->OnShowComplete(placement,
                                     watched ? ShowCompletionState::Completed : ShowCompletionState::Skipped);
    };
    // A placement that was never loaded gets its inventory here, so the not-ready case is handled
    // by the inventory and comes back through onFailed.
    InventoryFor(placement).Show(std::move(c), static_cast<int>(FallbackShowError::NotReady),
                                 "Placement " + placement + " is not ready");
}

}  // namespace engine::sdk
