#pragma once
// The network of the app-open advertisement and the collapsible banner. Until the network is wired in
// it only remembers whether its banner is up, and has no app-open advertisement to show.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class AdmobMediation : public engine::Component {
  public:
    void ShowBannerAd() { bannerShowing_ = true; }
    void HideBannerAd() { bannerShowing_ = false; }
    bool IsBannerShowing() const { return bannerShowing_; }
    void ShowAppOpenAd(bool ignoreAdDuration);

  private:
    bool bannerShowing_ = false;
};

}  // namespace game
