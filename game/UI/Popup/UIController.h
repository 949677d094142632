#pragma once
// The screen controller: the one place that holds every screen and popup of the canvas, the play state
// that gates dragging, the game mode, the coin counter of the top bar, the full-screen fade that covers
// every button-driven change of screen, the dimming panel behind popups and the start of coin flights.
#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace game {

class ComingSoon;
class CrossAdsEvent;
class DailyReward;
class EndingPopup;
class FlyViewManager;
class GachaPopup;
class GameModePopup;
class GamePlay;
class GameSpecial;
class Home;
class ListLevelBonus;
class ListLevelNew;
class LoadingPopup;
class LoseSpecialEndlessPopup;
class LoseSpecialPopup;
class RoomPopup;
class ShopCoinPopup;
class ShopGameSpecial;
class ShopPopup;
class ShopUnlockItem;
class Toast;
class WinPopup;
class WinSpecial;

class UIController : public engine::Component {
  public:
    // Dragging is accepted only in Play.
    enum class State { None = 0, Play = 1 };
    enum class GAME_MODE { NORMAL = 0, ENDLESS = 1, LEVEL = 2 };

    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kPanelDuration = 0.25f;
    static constexpr float kPanelAlpha = 190.f / 255.f;

    static inline engine::Ref<UIController> instance;

    State currentState = State::None;
    GAME_MODE game_Mode = GAME_MODE::NORMAL;

    // The coin counter of the top bar: its group, its icon (where flying coins land) and its text.
    engine::Ref<engine::SceneObject> coinsGroup;
    engine::Ref<engine::SceneObject> coinImage;
    engine::Ref<engine::Text> coinText;

    engine::Ref<Home> home;
    engine::Ref<GamePlay> gamePlay;
    engine::Ref<game::LoadingPopup> LoadingPopup;
    engine::Ref<ListLevelNew> listLevel;
    engine::Ref<ListLevelBonus> listLevelBonus;
    engine::Ref<WinPopup> winPopup;
    engine::Ref<ShopPopup> shopPopup;
    engine::Ref<ShopUnlockItem> shopUnlockItem;
    engine::Ref<ShopGameSpecial> shopGameSpecialPopup;
    engine::Ref<GameSpecial> gameSpecial;
    engine::Ref<WinSpecial> winSpecial;
    engine::Ref<LoseSpecialPopup> loseSpecialPopup;
    engine::Ref<LoseSpecialEndlessPopup> loseSpecialEndlessPopup;
    engine::Ref<GameModePopup> gameModePopup;
    engine::Ref<ComingSoon> comingSoon;
    engine::Ref<DailyReward> dailyReward;
    engine::Ref<GachaPopup> gachaPopup;
    engine::Ref<RoomPopup> roomPopup;
    engine::Ref<ShopCoinPopup> shopCoinPopup;
    engine::Ref<EndingPopup> endingPopup;
    engine::Ref<Toast> toast;

    // Shown while a level is played.
    engine::Ref<engine::SceneObject> hintObj;
    engine::Ref<engine::SceneObject> SkipBt;
    // The frame laid over the screen for the shared picture of a win.
    engine::Ref<engine::SceneObject> captureCanvas;
    engine::Ref<engine::UiImage> panelPopup;
    engine::Ref<engine::UiImage> fadeScreen;
    engine::Ref<CrossAdsEvent> crossAdsWinPopup;
    engine::Ref<CrossAdsEvent> crossAdsHome;
    engine::Ref<FlyViewManager> flyViewManager;
    // Coins are on their way to the counter; coin buttons wait meanwhile.
    bool isFlyingCoin = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Covers the screen over 0.5 s; `callback` runs the moment it is covered, as the cover starts to lift.
    void StartFadeScreen(std::function<void()> callback);
    void EndFadeScreen();
    void FadeInPanel();
    void FadeOutPanel();
    // Credits the coins at once; the counter shows them when the last flying icon lands.
    void StartFlyViewCoin(engine::Vec3 startPosition, int coinEarned, std::function<void()> onCompleteFly);
    // Screens show and hide the counter through here: while it is raised it stays up, and takes the state
    // last asked for once it is lowered.
    void ShowCoinCounter(bool shown);
    // The counter over every screen, just under the flying icons, whether the screen on top hid it or a
    // popup dims it: while coins fly into it, and while a screen asks (the gacha over its result). Each
    // raise is matched by one lowering; the last puts it back where it was.
    void RaiseCoinCounter();
    void LowerCoinCounter();
    void OnClickCoin();
    void OnClickPrivacy();
    // A line over the bottom of the screen for a few seconds.
    void ShowToast(const std::string& line);

    template <class F>
    static void Describe(F& f) {
        f.Field("currentState", &UIController::currentState);
        f.Field("game_Mode", &UIController::game_Mode);
        f.Field("coinsGroup", &UIController::coinsGroup);
        f.Field("coinImage", &UIController::coinImage);
        f.Field("coinText", &UIController::coinText);
        f.Field("home", &UIController::home);
        f.Field("gamePlay", &UIController::gamePlay);
        f.Field("LoadingPopup", &UIController::LoadingPopup);
        f.Field("listLevel", &UIController::listLevel);
        f.Field("listLevelBonus", &UIController::listLevelBonus);
        f.Field("winPopup", &UIController::winPopup);
        f.Field("shopPopup", &UIController::shopPopup);
        f.Field("shopUnlockItem", &UIController::shopUnlockItem);
        f.Field("shopGameSpecialPopup", &UIController::shopGameSpecialPopup);
        f.Field("gameSpecial", &UIController::gameSpecial);
        f.Field("winSpecial", &UIController::winSpecial);
        f.Field("loseSpecialPopup", &UIController::loseSpecialPopup);
        f.Field("loseSpecialEndlessPopup", &UIController::loseSpecialEndlessPopup);
        f.Field("gameModePopup", &UIController::gameModePopup);
        f.Field("comingSoon", &UIController::comingSoon);
        f.Field("dailyReward", &UIController::dailyReward);
        f.Field("gachaPopup", &UIController::gachaPopup);
        f.Field("roomPopup", &UIController::roomPopup);
        f.Field("shopCoinPopup", &UIController::shopCoinPopup);
        f.Field("endingPopup", &UIController::endingPopup);
        f.Field("toast", &UIController::toast);
        f.Field("hintObj", &UIController::hintObj);
        f.Field("SkipBt", &UIController::SkipBt);
        f.Field("captureCanvas", &UIController::captureCanvas);
        f.Field("panelPopup", &UIController::panelPopup);
        f.Field("fadeScreen", &UIController::fadeScreen);
        f.Field("crossAdsWinPopup", &UIController::crossAdsWinPopup);
        f.Field("crossAdsHome", &UIController::crossAdsHome);
        f.Field("flyViewManager", &UIController::flyViewManager);
        f.Method("OnClickCoin", &UIController::OnClickCoin);
        f.Method("OnClickPrivacy", &UIController::OnClickPrivacy);
    }

  private:
    engine::Sequence FadeIn(engine::UiImage* panel);
    engine::Sequence FadeOut(engine::UiImage* panel);
    engine::SequenceHandle panelFade_;
    int raises_ = 0;
    bool counterWasActive_ = true;
    int counterSibling_ = -1;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::UIController::State, {game::UIController::State::None, "None"},
                  {game::UIController::State::Play, "Play"})
ENGINE_ENUM_NAMES(game::UIController::GAME_MODE, {game::UIController::GAME_MODE::NORMAL, "NORMAL"},
                  {game::UIController::GAME_MODE::ENDLESS, "ENDLESS"},
                  {game::UIController::GAME_MODE::LEVEL, "LEVEL"})
