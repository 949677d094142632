/*
 * Boots the game scene once per FightWorld and puts fights into it. The constructor prepares the
 * screen, preferences and audio, loads the scene and picks up the game's two controllers; each
 * Load function then starts a level and hands it to Open, which clears the screens above it and
 * opens the fight screen. Loading and the joystick queries dereference those controllers, so
 * booted() has to be true first.
 */
#include "tools/fightcheck/FightWorld.h"

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Screen.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/LoadingPopup.h"
#include "game/Utils/SectionSettings.h"

namespace fightcheck {

FightWorld::FightWorld() {
    engine::Screen::SetSize(ScreenWidth, ScreenHeight);
    // The store has to be current before the scene loads, so that nothing in the scene starts up
    // on other preferences.
    engine::PreferenceStore::SetCurrent(&store_);
    game::SectionSettings::SetFirstOpen(false);
    engine::RecordingAudioDevice::Install();
    if (!engine::SceneLoader::LoadScene(h_.scene(), "Scenes/Game")) return;
    h_.Step();
    controller_ = game::GameController::instance.get();
    ui_ = game::UIController::instance.get();
    // A null controller is what booted() reports as failure, so a scene without its fight screen
    // counts as not loaded.
    if (!ui_ || !ui_->gameSpecial) controller_ = nullptr;
}

FightWorld::~FightWorld() {
    // The current store is a pointer to a member of this object, so it is cleared before that
    // member is destroyed.
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
}

game::LevelBonus* FightWorld::Open(game::LevelBonus* fight) {
    if (!fight) return nullptr;
    // As after the mode screen: neither the loading screen nor the home screen stands over the fight.
    if (ui_->LoadingPopup) ui_->LoadingPopup->gameObject()->SetActive(false);
    if (ui_->home) ui_->home->gameObject()->SetActive(false);
    ui_->gameSpecial->OnOpen();
    h_.Step();
    // Read again after the step instead of returning the argument, so the caller gets the level
    // the controller holds now.
    return controller_->CurrentLevelBonus.get();
}

game::LevelBonus* FightWorld::LoadBonus(int n) {
    ui_->game_Mode = game::UIController::GAME_MODE::LEVEL;
    controller_->LoadLevelBonus(n);
    return Open(controller_->CurrentLevelBonus.get());
}

game::LevelBonus* FightWorld::LoadBoss(int k) {
    ui_->game_Mode = game::UIController::GAME_MODE::LEVEL;
    const auto& list = controller_->listLevelBonusData;
    // Bosses count from 1 while the list counts from 0: boss 1 is entry 0, and a number outside
    // the list loads nothing.
    if (k < 1 || k > static_cast<int>(list.size())) return nullptr;
    controller_->LoadLevelBossBonus(list[static_cast<size_t>(k - 1)]);
    return Open(controller_->CurrentLevelBonus.get());
}

game::LevelBonus* FightWorld::LoadEndless() {
    controller_->LoadEndLess();
    ui_->game_Mode = game::UIController::GAME_MODE::ENDLESS;
    return Open(controller_->CurrentLevelBonus.get());
}

engine::Vec2 FightWorld::JoystickCentre() const {
    auto* rect = engine::RectTransform::Of(*ui_->gameSpecial->joystick->gameObject());
    return rect ? rect->ScreenRect().Center() : engine::Vec2{};
}

float FightWorld::JoystickRadius() const {
    auto* rect = engine::RectTransform::Of(*ui_->gameSpecial->joystick->gameObject());
    return rect ? rect->ScreenRect().width / 2 : 0.f;
}

}  // namespace fightcheck
