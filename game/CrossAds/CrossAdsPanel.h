#pragma once
// The promotion view (template "CrossAds/CrossAds"): the framed video picture, the promoted app's name
// and the button that runs OnClickCross.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Text.h"

namespace game {

class CrossAdsPanel : public engine::Component {
  public:
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Text> textGameName;
    engine::Ref<engine::SceneObject> viewFrame;
    engine::Ref<engine::SceneObject> objCrossAds;
    engine::AnimationCurve curveIn;
    std::function<void()> OnClickCross;

    void ClickCrossAds();

    template <class F>
    static void Describe(F& f) {
        f.Field("parent", &CrossAdsPanel::parent);
        f.Field("textGameName", &CrossAdsPanel::textGameName);
        f.Field("viewFrame", &CrossAdsPanel::viewFrame);
        f.Field("objCrossAds", &CrossAdsPanel::objCrossAds);
        f.Field("curveIn", &CrossAdsPanel::curveIn);
        f.Method("ClickCrossAds", &CrossAdsPanel::ClickCrossAds);
    }
};

}  // namespace game
