/*
 * Loads a screen from scene data and checks that handlers named there as strings reach methods of
 * a component. The component registers its type and method names, the loader builds the objects,
 * and simulated input on the button and slider then has to change the component's fields.
 */
#include <gtest/gtest.h>

#include "../resources/TempAssets.h"
#include "engine/core/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "engine/ui/PressButton.h"

using namespace engine;

namespace {

// Receives both events. It sits on "Home", the parent of the button and the slider that name it.
class PlayCounter : public Component {
  public:
    int plays = 0;
    // -1 is no position the slider test expects, so it shows a handler that never ran.
    float volume = -1;
    void OnClickPlay() { ++plays; }
    void OnVolume(float v) { volume = v; }
    // The strings given here are the ones scene data uses after the dot, as in
    // "PlayCounter.OnClickPlay". Renaming one breaks the binding without a compile error.
    template <class F>
    static void Describe(F& f) {
        f.Method("OnClickPlay", &PlayCounter::OnClickPlay);
        f.Method("OnVolume", &PlayCounter::OnVolume);
    }
};
// Makes the type name known to the loader, which meets it just as text.
ENGINE_REGISTER_COMPONENT(PlayCounter)

// A home screen written as scene data: the button's click and the slider's change name their handlers.
constexpr const char* kHome = R"({
  "name": "Canvas",
  "components": [{"type": "RectTransform"}, {"type": "CanvasScaler"}, {"type": "Canvas"}],
  "children": [{
    "name": "Home",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   {"type": "PlayCounter"}],
    "children": [
      {"name": "BtnPlay",
       "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [540, 600],
          "sizeDelta": [400, 160]},
         {"type": "UiImage", "color": "#33cc55", "cornerRadius": 30},
         {"type": "Button", "onClick": ["PlayCounter.OnClickPlay"]}]},
      {"name": "Volume",
       "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [540, 300],
          "sizeDelta": [800, 60]},
         {"type": "UiImage"},
         {"type": "Slider", "onValueChanged": ["PlayCounter.OnVolume"]}]}]
  }]
})";

TEST(ButtonBinding, AClickFiresItsBoundHandlerOnce) {
    // The layout below is in these pixels, and the tap further down relies on them.
    Screen::SetSize(1080, 1920);
    test::TempAssets assets;
    // The asset has to be written before Instantiate looks it up.
    assets.Write("Screens/Home.json", kHome);
    Harness h;
    SceneObject* canvas = Templates::Instantiate("Screens/Home");
    ASSERT_NE(canvas, nullptr);
    auto* counter = canvas->transform()->Find("Home")->gameObject()->GetComponent<PlayCounter>();

    ASSERT_TRUE(PressButton(h.scene(), "Canvas/Home/BtnPlay"));
    h.Step(3);
    EXPECT_EQ(counter->plays, 1);

    // The slider is 800 wide around x = 540, so it starts at 140, and (740 - 140) / 800 = 0.75.
    h.Tap({540 + 200, 300});  // three quarters along the slider
    EXPECT_NEAR(counter->volume, 0.75f, 1e-4f);
}

}  // namespace
