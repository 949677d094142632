#pragma once
// The win screen of a bonus or boss fight: a cheering title, the finished fight shrunk into a frame,
// the progress through the block of five (four faces and the boss face), 50 coins for the next level or
// 250 after a rewarded advertisement.
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteField.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace game {

class WinSpecial : public engine::Component {
  public:
    static constexpr int coinNextLevel = 50;
    static constexpr int coinRewardNextLevel = 250;

    // Faded in by OnOpen and passed to PopupOpening when the screen closes.
    engine::Ref<engine::CanvasGroup> container;
    // Its first child is the fight that is shrunk into the frame; with no child the step is
    // skipped.
    engine::Ref<engine::SceneObject> levelPlay;
    // The position the shrunken fight moves to.
    engine::Ref<engine::Transform> rootShowLevel;
    engine::Ref<engine::Text> tittleText;
    engine::Ref<engine::Button> buttonNext;
    std::vector<engine::Ref<engine::Transform>> listButton;
    std::vector<engine::Ref<engine::ParticleEffect>> fxWin;
    // In order of progress: index 0 belongs to slider value 1, index 3 to value 4.
    std::vector<engine::Ref<engine::UiImage>> faceImages;
    engine::Ref<engine::UiImage> faceImagesBoss;
    // The ordinary faces have just a smiling sprite here; the boss face has one for each state.
    engine::SpritePtr smilingFace, smilingFaceBoss, noSmilingFaceBoss;
    // Carries the progress from UpdateBarlv to UpdateUI; without it no face turns to smiling.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::sdk::NativeAdSlot> nativeAd;
    std::vector<std::string> tittleRandoms{"PERFECT!", "WHOO HOO!", "CHEER UP!", "CONGRATULATION!",
                                           "EXCELLENT!"};

    void Awake() override;
    void OnOpen();
    void OnClose();
    void OnClickNextLevel();
    void OnClickRewardNextLevel();
    // Works through the fade, so it returns before the screen has closed.
    void NextLevel();
    void UpdateBarlv();
    void UpdateUI();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &WinSpecial::container);
        f.Field("levelPlay", &WinSpecial::levelPlay);
        f.Field("rootShowLevel", &WinSpecial::rootShowLevel);
        f.Field("tittleText", &WinSpecial::tittleText);
        f.Field("buttonNext", &WinSpecial::buttonNext);
        f.Field("listButton", &WinSpecial::listButton);
        f.Field("fxWin", &WinSpecial::fxWin);
        f.Field("faceImages", &WinSpecial::faceImages);
        f.Field("faceImagesBoss", &WinSpecial::faceImagesBoss);
        f.Field("smilingFace", &WinSpecial::smilingFace);
        f.Field("smilingFaceBoss", &WinSpecial::smilingFaceBoss);
        f.Field("noSmilingFaceBoss", &WinSpecial::noSmilingFaceBoss);
        f.Field("slider", &WinSpecial::slider);
        f.Field("nativeAd", &WinSpecial::nativeAd);
        f.Method("OnClickNextLevel", &WinSpecial::OnClickNextLevel);
        f.Method("OnClickRewardNextLevel", &WinSpecial::OnClickRewardNextLevel);
    }

  private:
    void ShowLevelInFrame();

    std::vector<engine::SpritePtr> plainFaces_;  // the faces as the screen shows them before a smile
};

}  // namespace game
