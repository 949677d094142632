#pragma once
// A screen's place for one native advertisement: Fetch asks the native-ad package for a fresh ad, and
// once one has loaded its card is drawn over this element's screen rectangle, following it while the
// element moves, whenever the element is not covered by other interface (it needs a graphic that is a
// ray-cast target of its own); the card and its ad go when the element is disabled. What an ad earned
// when it was first drawn arrives on `paid`, on the main thread, for this slot only.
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

    std::string slot_;
    bool wanted_ = false;
    MainThreadQueue earned_;
    Connection packagePaid_;  // last: it goes first, before what its handler touches
};

}  // namespace engine::sdk
