#pragma once
// The first mediation network. Until the network is wired in it only remembers whether its banner is up.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MAXMediation : public engine::Component {
  public:
    void ShowBannerAd() { bannerShowing_ = true; }
    void HideBannerAd() { bannerShowing_ = false; }
    bool IsBannerShowing() const { return bannerShowing_; }

  private:
    bool bannerShowing_ = false;
};

}  // namespace game
