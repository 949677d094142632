#pragma once
// Stand-in of a native-ad package whose slots screens embed: a slot fetches an ad, and once one has
// loaded a small card is drawn in the slot's screen rectangle whenever the slot is placed as visible.
// The first time a loaded ad is drawn it reports what it earned, with its slot, through `paid` (on the
// package's own thread when the sandbox says so). Screens hold a slot through NativeAdSlot. Sandbox
// key: "nativeAds".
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

    // Asks for a fresh ad for the slot (nothing while one is already loading).
    void Fetch(const std::string& slot);
    // Where the slot is on screen (pixels, origin bottom left) and whether its card may be drawn there.
    void Place(const std::string& slot, Rect screenRect, bool visible);
    // Drops the slot and its ad; a load still on its way is forgotten.
    void Release(const std::string& slot);
    bool slotFilled(const std::string& slot) const;

    Signal<const std::string&, const AdValue&> paid;  // slot, value

  private:
    struct Slot {
        Rect rect;
        bool visible = false, loading = false, loaded = false, reported = false;
        double revenue = 0;
        int generation = 0;  // tells a load that finishes after a Release from one for the slot now
    };
    void Refresh(const std::string& slot, Slot& s);

    SdkSystem& sdk_;
    std::map<std::string, Slot> slots_;
    int generations_ = 0;
};

}  // namespace engine::sdk
