#pragma once
// A floating hit number: its text, in its colour, gone a second after it was shown. Its text keeps one
// size on the screen however far the fight camera zooms out (a fixed share of the screen's height for the
// font's em, so the digits stand about 46 px tall on a 1080 x 1920 screen).
#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/TextMesh.h"

namespace game {

class ShowHitDame : public engine::Component {
  public:
    std::string Showtext;  // the prefix
    engine::Color mautext = engine::Color::White();
    engine::Ref<engine::TextMesh> txtShow;

    static constexpr float EmShareOfScreen = 1.f / 30;

    void Start() override;
    void LateUpdate() override;
    // The text's world size for an em of EmShareOfScreen of the screen under the main camera now.
    static float ScreenSteadySize();
    void ShowText();
    void ShowShow(int n);

    template <class F>
    static void Describe(F& f) {
        f.Field("Showtext", &ShowHitDame::Showtext);
        f.Field("mautext", &ShowHitDame::mautext);
        f.Field("txtShow", &ShowHitDame::txtShow);
    }

  private:
    void Show(std::string text);
};

}  // namespace game
