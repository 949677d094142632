/*
 * Keeps one record per slot name and draws or hides its card from that record. Fetch creates the
 * record and schedules the load's result, Place stores the rectangle and visibility, and both lead
 * to Refresh, where cards are shown and revenue is reported. Place does nothing for a slot that
 * has not been fetched, so Fetch has to come first.
 */
#include "engine/sdk/NativeAds.h"

#include <cmath>

#include "engine/sdk/AdScreen.h"

namespace engine::sdk {

void NativeAds::Fetch(const std::string& slot) {
    auto [it, added] = slots_.try_emplace(slot);
    Slot& s = it->second;
    // A slot fetched again after Release gets a new number: the old callback carries 1, finds 2
    // and returns.
    if (added) s.generation = ++generations_;
    if (s.loading) return;
    s.loading = true;
    LoadDecision d = sdk_.DecideLoad(kKey);
    sdk_.After(d.seconds, [this, slot, d, generation = s.generation] {
        auto it = slots_.find(slot);
        if (it == slots_.end() || it->second.generation != generation) return;
        Slot& s = it->second;
        s.loading = false;
        // Without a fill, an ad loaded earlier stays in the slot.
        if (!d.fill) return;
        s.loaded = true;
        s.reported = false;
        s.revenue = d.revenue;
        Refresh(slot, s);
    });
}

void NativeAds::Place(const std::string& slot, Rect screenRect, bool visible) {
    auto it = slots_.find(slot);
    if (it == slots_.end()) return;
    it->second.rect = screenRect;
    it->second.visible = visible;
    Refresh(slot, it->second);
}

void NativeAds::Refresh(const std::string& slot, Slot& s) {
    if (!s.loaded || !s.visible) return sdk_.adScreen().HideNativeCard(slot);
    sdk_.adScreen().ShowNativeCard(slot, s.rect, sdk_.network(kKey).name, "Test native ad");
    if (s.reported) return;
    // Set before delivery, because every later Place comes through here again.
    s.reported = true;
    // Revenue is passed in millionths of a dollar, so 0.004 becomes 4000.
    AdValue value{static_cast<int64_t>(std::llround(s.revenue * 1e6)), "USD"};
    sdk_.Deliver(kKey, sdk_.network(kKey).threadedNotifications,
                 [this, slot, value] { paid.Emit(slot, value); });
}

void NativeAds::Release(const std::string& slot) {
    slots_.erase(slot);
    sdk_.adScreen().HideNativeCard(slot);
}

bool NativeAds::slotFilled(const std::string& slot) const {
    return sdk_.adScreen().nativeCardShowing(slot);
}

}  // namespace engine::sdk
