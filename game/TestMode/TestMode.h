#pragma once
// The test panel (template "TestMode"): buttons that open the ad networks' debugging tools. The ad manager
// instantiates it in test mode and binds the buttons.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

class TestMode : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Button> btnShowMAXMediationDebugger;
    engine::Ref<engine::Button> btnShowIronSourceTestSuite;
    engine::Ref<engine::Button> btnShowAdmobAdInspector;

    void OnOpen();
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &TestMode::container);
        f.Field("btnShowMAXMediationDebugger", &TestMode::btnShowMAXMediationDebugger);
        f.Field("btnShowIronSourceTestSuite", &TestMode::btnShowIronSourceTestSuite);
        f.Field("btnShowAdmobAdInspector", &TestMode::btnShowAdmobAdInspector);
        f.Method("OnOpen", &TestMode::OnOpen);
        f.Method("OnClose", &TestMode::OnClose);
    }
};

}  // namespace game
