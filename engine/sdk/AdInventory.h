#pragma once
// One kind of ad at one network (an ad unit or a placement): loads that fill or fail after the sandbox's
// latency, the ad that is loaded, and showing it on the ad screen. The networks' stand-ins build their
// own notifications on top.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/AdScreen.h"
#include "engine/sdk/SdkSystem.h"

namespace engine::sdk {

struct LoadedAd {
    double revenue = 0;
    std::string adSource;
    long serial = 0;  // which load produced it (unique in the SDK system)
};

struct ShowCallbacks {
    std::function<void(int code, const std::string& message)> onFailed;  // never opened
    std::function<void()> onOpened;
    std::function<void()> onRewarded;
    std::function<void(bool watched)> onClosed;
};

class AdInventory {
  public:
    AdInventory(SdkSystem& sdk, std::string networkKey, AdFormat format)
        : sdk_(&sdk), key_(std::move(networkKey)), format_(format) {}

    // Starts a load unless one is in flight (then false). `done` runs on the main thread once the load's
    // latency has passed; a filled load has replaced the loaded ad by then, a failed one leaves it.
    bool Load(std::function<void(const LoadDecision&, const LoadedAd&)> done);
    bool loading() const { return loading_; }
    bool ready() const { return loaded_.has_value(); }
    const std::optional<LoadedAd>& loaded() const { return loaded_; }

    // Shows the loaded ad (which is used up) on the next frame. Without one, or when another full-screen
    // ad is up by then, it fails with `notReadyCode`; a show the sandbox fails uses its show failure.
    void Show(ShowCallbacks callbacks, int notReadyCode, const std::string& notReadyMessage);

  private:
    SdkSystem* sdk_;
    std::string key_;
    AdFormat format_;
    bool loading_ = false;
    std::optional<LoadedAd> loaded_;
};

}  // namespace engine::sdk
