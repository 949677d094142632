#include "engine/sdk/NativeAds.h"

#include <cmath>

#include "engine/sdk/AdScreen.h"

namespace engine::sdk {

void NativeAds::ShowInSlot(const std::string& slot, Rect screenRect) {
    Slot& s = slots_[slot];
    s.rect = screenRect;
    s.wanted = true;
    if (s.loaded) return Present(slot);
    if (s.loading) return;
    s.loading = true;
    LoadDecision d = sdk_.DecideLoad(kKey);
    sdk_.After(d.seconds, [this, slot, d] {
        Slot& s = slots_[slot];
        s.loading = false;
        if (!d.fill) return;
        s.loaded = true;
        s.revenue = d.revenue;
        if (s.wanted) Present(slot);
    });
}

void NativeAds::Present(const std::string& slot) {
    Slot& s = slots_[slot];
    bool wasShowing = sdk_.adScreen().nativeCardShowing(slot);
    sdk_.adScreen().ShowNativeCard(slot, s.rect, sdk_.network(kKey).name, "Test native ad");
    if (wasShowing) return;
    AdValue value{static_cast<int64_t>(std::llround(s.revenue * 1e6)), "USD"};
    sdk_.Deliver(kKey, sdk_.network(kKey).threadedNotifications, [this, value] { paid.Emit(value); });
}

void NativeAds::HideSlot(const std::string& slot) {
    auto it = slots_.find(slot);
    if (it == slots_.end()) return;
    it->second.wanted = false;
    sdk_.adScreen().HideNativeCard(slot);
}

bool NativeAds::slotFilled(const std::string& slot) const {
    return sdk_.adScreen().nativeCardShowing(slot);
}

}  // namespace engine::sdk
