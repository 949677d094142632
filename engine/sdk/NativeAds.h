#pragma once
// Stand-in of a native-ad package whose slots screens embed: a slot asks for an ad, and once one loads a
// small card is drawn in the slot's screen rectangle; each card shown reports what it earned through
// `paid` (on the package's own thread when the sandbox says so). Sandbox key: "nativeAds".
#include <map>
#include <string>

#include "engine/core/Vector.h"
#include "engine/sdk/AppOpenAds.h"
#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/Signal.h"

namespace engine::sdk {

class NativeAds {
  public:
    static constexpr const char* kKey = "nativeAds";

    explicit NativeAds(SdkSystem& sdk) : sdk_(sdk) {}
    static NativeAds& Get() { return SdkSystem::Current().nativeAds(); }

    // Rect in screen pixels (origin bottom left). Showing a slot again moves its card.
    void ShowInSlot(const std::string& slot, Rect screenRect);
    void HideSlot(const std::string& slot);
    bool slotFilled(const std::string& slot) const;

    Signal<const AdValue&> paid;

  private:
    struct Slot {
        Rect rect;
        bool wanted = false, loading = false, loaded = false;
        double revenue = 0;
    };
    void Present(const std::string& slot);

    SdkSystem& sdk_;
    std::map<std::string, Slot> slots_;
};

}  // namespace engine::sdk
