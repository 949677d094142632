#pragma once
// A floating hit number: its text, in its colour, gone a second after it was shown.
#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/TextMesh.h"

namespace game {

class ShowHitDame : public engine::Component {
  public:
    std::string Showtext;  // the prefix
    engine::Color mautext = engine::Color::White();
    engine::Ref<engine::TextMesh> txtShow;

    void Start() override;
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
