#pragma once
// A screen's place for one native advertisement: Fetch asks the native-ad package for a fresh ad, and
// once one has loaded its card is drawn over this element's screen rectangle, following it while the
// element moves, whenever the element is not covered by other interface (it needs a graphic that is a
// ray-cast target of its own). A slot holds an ad only while its screen is up and uncovered: covered
// for longer than a passing cover (a fade) it gives its ad back, and disabled its card and ad go; once
// enabled and uncovered again it fetches a fresh one by itself. What an ad earned when it was first
// drawn arrives on `paid`, on the main thread, for this slot only.
#include <string>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/sdk/AppOpenAds.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/sdk/Signal.h"

namespace engine::sdk {

class SdkSystem;

class NativeAdSlot final : public Component {
  public:
    template <class F>
    static void Describe(F&) {}

    // Longer than any fade or short loading cover: a popup over the screen, not a change of screens.
    static constexpr float kCoveredRelease = 2;

    void Fetch();
    bool filled() const;

    Signal<const AdValue&> paid;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Rect ScreenRect() const;
    // Takes a slot of the package on first use.
    void Join(SdkSystem& sdk);
    void Place(SdkSystem& sdk);

    void Take(SdkSystem& sdk);
    void GiveBack(SdkSystem& sdk);

    std::string slot_;
    bool wanted_ = false;   // the screen asked for an ad, and has not closed since
    bool holding_ = false;  // an ad is fetched (or loading) for this slot
    float coveredFor_ = 0;  // seconds of real time
    MainThreadQueue earned_;
    Connection packagePaid_;  // last: it goes first, before what its handler touches
};

}  // namespace engine::sdk
