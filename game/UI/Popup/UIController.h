#pragma once
// The screen controller: the play state that gates dragging, the coin counter, the in-level hint and skip
// objects, and the references to the screens the game controller opens. The screen flow itself (fades,
// panels, coin flights, first start) comes with the screens.
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class GamePlay;
class GameSpecial;
class LoadingPopup;
class LoseSpecialEndlessPopup;
class LoseSpecialPopup;
class RoomPopup;
class ShopUnlockItem;
class WinPopup;
class WinSpecial;

class UIController : public engine::Component {
  public:
    // Dragging is accepted only in Play.
    enum class State { None = 0, Play = 1 };

    static inline engine::Ref<UIController> instance;

    State currentState = State::None;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::SceneObject> hintObj;
    engine::Ref<engine::SceneObject> SkipBt;

    engine::Ref<GamePlay> gamePlay;
    engine::Ref<game::LoadingPopup> LoadingPopup;
    engine::Ref<WinPopup> winPopup;
    engine::Ref<ShopUnlockItem> shopUnlockItem;
    engine::Ref<GameSpecial> gameSpecial;
    engine::Ref<WinSpecial> winSpecial;
    engine::Ref<LoseSpecialPopup> loseSpecialPopup;
    engine::Ref<LoseSpecialEndlessPopup> loseSpecialEndlessPopup;
    engine::Ref<RoomPopup> roomPopup;

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("currentState", &UIController::currentState);
        f.Field("coinText", &UIController::coinText);
        f.Field("hintObj", &UIController::hintObj);
        f.Field("SkipBt", &UIController::SkipBt);
        f.Field("gamePlay", &UIController::gamePlay);
        f.Field("LoadingPopup", &UIController::LoadingPopup);
        f.Field("winPopup", &UIController::winPopup);
        f.Field("shopUnlockItem", &UIController::shopUnlockItem);
        f.Field("gameSpecial", &UIController::gameSpecial);
        f.Field("winSpecial", &UIController::winSpecial);
        f.Field("loseSpecialPopup", &UIController::loseSpecialPopup);
        f.Field("loseSpecialEndlessPopup", &UIController::loseSpecialEndlessPopup);
        f.Field("roomPopup", &UIController::roomPopup);
    }
};

}  // namespace game

ENGINE_ENUM_NAMES(game::UIController::State, {game::UIController::State::None, "None"},
                  {game::UIController::State::Play, "Play"})
