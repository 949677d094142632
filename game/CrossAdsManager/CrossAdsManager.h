#pragma once
// Shows the maker's other apps in whichever screen slot asks. There is one promotion view; showing it in
// a slot moves it there. Until the promotion list and its videos are wired in there is nothing to
// promote, so the view sits in its slot showing nothing.
#include "engine/ui/RectTransform.h"
#include "game/Singleton/SingletonServices.h"

namespace game {

class CrossAdsManager : public SingletonServices<CrossAdsManager> {
  public:
    void ShowCrossAds(engine::RectTransform* containter, float delay);
    void HideCrossAds();

    // The slot the view is shown in, or null while it is hidden.
    engine::RectTransform* shownIn() const { return slot_.get(); }

  private:
    engine::Ref<engine::RectTransform> slot_;
};

}  // namespace game
